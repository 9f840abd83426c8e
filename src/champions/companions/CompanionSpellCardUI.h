#pragma once
#include <optional>
#include <string>
#include <vector>

#include "champions/companions/CompanionModel.h"
#include "champions/Rarity.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace vellora {
namespace engine {
class Image;
class Text;
} // namespace engine
class LoadingBarFillHelper;
class SpellModel;

// A companion's card (or a spell's, which only sets the panels): locked,
// unlocked or simple, its name, level, rarity and the bar towards the next
// level on the rarity's background.
class CompanionSpellCardUI : public engine::Component {
public:
    enum class State { none = 0, locked = 1, unlocked = 2, simple = 3 };
    enum class ContentType { none = 0, companion = 1, spell = 2 };

    engine::Ref<engine::GameObject> LockedPanel;
    engine::Ref<engine::GameObject> UnlockedPanel;
    engine::Ref<engine::GameObject> SimplePanel;
    engine::Ref<engine::Image> background;
    engine::Ref<engine::Image> label;
    std::vector<engine::Ref<engine::Text>> name;
    std::vector<engine::Ref<engine::Text>> level;
    std::vector<engine::Ref<engine::Text>> rarity;
    std::vector<engine::Ref<engine::Text>> fillerTitle;
    engine::Ref<LoadingBarFillHelper> fillableBar;
    engine::Ref<engine::GameObject> fillerFull;
    engine::Ref<engine::GameObject> upgradeArrow;
    std::optional<CompanionModel> companion;

    // none becomes unlocked when the player owns the companion, else locked.
    void Init(const CompanionModel& model, State state, bool animated);
    void Init(const SpellModel& spell, State state, bool animated);
    void SetLockedState(State state);
    void SetContent(int currentLevel, int nextMajorLevel, const std::string& companionName,
                    const std::string& rarityName, bool animated);
    void SetBackground(Rarity cardRarity, bool locked);
    // Shows the card as it is after a box granted it, 0.08 s later.
    void UpdateForLootbox();
    void SetContentType(ContentType) {}

    static std::string RarityName(Rarity value);
};

} // namespace vellora
