#pragma once
#include <optional>
#include <string>

#include "engine/render/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/time/Routine.h"
#include "production/StationType.h"

namespace vellora {
namespace engine {
class Animator;
class Image;
class RectTransform;
class Sprite;
class Text;
} // namespace engine

// The level block of a station window: the level, the next boost milestone,
// a bar for the level reached and one for the level the offered purchase
// reaches, the reward of the next milestone and that reward's flight to the
// title bar.
//
// Its template is built by content/windows/StationWindowPrefabs.cpp.
class StationLevelAreaUI : public engine::Component {
public:
    // The reward of a boost milestone as the level area shows and flies it.
    struct LevelUpReward {
        std::string RewardType; // "Gems", "Tokens", ...
        int RewardAmount = 0;
        const engine::Sprite* RewardSprite = nullptr;
        engine::Color RewardTextColor = engine::Color::white();
        bool IsLegit = false;
    };

    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Text> boostText;
    engine::Ref<engine::RectTransform> fillerCurrent;
    engine::Ref<engine::RectTransform> fillerTarget;
    engine::Ref<engine::GameObject> levelUpRewardPanel;
    engine::Ref<engine::Text> rewardAmount;
    engine::Ref<engine::Image> rewardImage;
    engine::Ref<engine::Animator> nextMajorUpgradeIconAnimator;
    std::optional<LevelUpReward> currentLevelUpReward;
    bool persistShowMajorUpgradIcon = false;

    static constexpr float IconInterval = 0.15f;

    void Init(StationType stationType, int currentLevel, int targetLevel, int lastBoostLevel, int nextBoostLevel,
              double nextBoostFactor, bool showNextMajorUpgradeIcon);
    void StartMajorUpgradeAnimation();
    void NextMajorUpgradeIconSetActive(bool active);
    static void AdjustFiller(engine::RectTransform* filler, float fillAmount);
    // Share of the way from the last milestone to the next, 0..1; full when
    // no further milestone lies ahead.
    static float Fill(int level, int lastBoostLevel, int nextBoostLevel);

protected:
    void OnEnable() override;

private:
    engine::Routine FlyRewards(std::string spriteName, engine::GameObject* target, int amount);
};

} // namespace vellora
