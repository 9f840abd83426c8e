#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace vellora {
namespace engine {
class Animator;
class SpriteRenderer;
class TextMesh;
} // namespace engine
class ButtonHandler;
class LockedPanelUI;

// One battle's island on a battle map: its name on a banner, the reward on
// a banner that rises while the battle is next, the lock, and the tap that
// opens the start window or says why not.
class BattleMapIsland : public engine::Component {
public:
    enum class State { None = 0, Completed = 1, Next = 2, Unlocked = 3, StarLocked = 4, ProgressLocked = 5 };

    engine::Ref<engine::SpriteRenderer> islandSprite;
    engine::Ref<LockedPanelUI> lockedPanel;
    engine::Ref<engine::GameObject> TitleBannerActivatedPanel;
    engine::Ref<engine::GameObject> TitleBannerDeactivatedPanel;
    engine::Ref<engine::GameObject> TitleBannerCompletedPanel;
    std::vector<engine::Ref<engine::TextMesh>> titles;
    engine::Ref<engine::Animator> rewardBannerAnimation;
    engine::Ref<engine::Animator> rewardBannerAnimationBossActive;
    engine::Ref<engine::Animator> rewardBannerAnimationBossLocked;
    std::vector<engine::Ref<engine::TextMesh>> rewardAmounts;
    std::vector<engine::Ref<engine::SpriteRenderer>> rewardIcons;
    engine::Ref<ButtonHandler> button;

    State currentState = State::None;
    int battleID = 0;
    bool isBoss = false;

    void Init(int battleID, State state);
    void SetState(State newState);
    void ButtonSetActive(bool active);
    void OnIslandClick();
};

} // namespace vellora
