#pragma once
#include <optional>

#include "champions/ChampionModel.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace vellora {
namespace engine {
class Button;
class GameObject;
class Image;
class Text;
} // namespace engine

// The large collection card of one champion: portrait, name and level, with
// a lock over it while the champion is not owned. Its values, badges, card
// bar and taps come with the collection.
class ChampionCardFullUI : public engine::Component {
public:
    enum class ExistState { Locked = 0, NotFound = 1, Unlocked = 2 };
    // Bit 0: can level up, bit 1: can evolve.
    enum class UpgradeState { CanNothing = 0, CanLevelUp = 1, CanRarityEvolve = 2, CanBoth = 3 };

    engine::Ref<engine::Image> championIcon;
    engine::Ref<engine::Text> championNameText;
    engine::Ref<engine::Text> championLevelText;
    engine::Ref<engine::Button> mainButton;
    engine::Ref<engine::GameObject> lockOverlay;

    // The card's record as it was last shown.
    std::optional<ChampionModel> champion;
    bool forceMultValues = false;
    ExistState existState = ExistState::Locked;
    UpgradeState upgradeState = UpgradeState::CanNothing;

    // Fills the whole card, then StateCheck.
    void Init(const ChampionModel& record, bool animated, bool forceMultValues);
    // Whether the champion is owned or findable, and what it can be upgraded
    // by now; the lock shows for a champion not owned.
    void StateCheck();
    void ActivateClickFunction();
};

} // namespace vellora
