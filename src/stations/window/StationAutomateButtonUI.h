#pragma once
#include "engine/Action.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace vellora {
namespace engine {
class Button;
class Text;
} // namespace engine

// The manager button of a station window, in one of three panels: locked
// (the champion level automation needs), unlockable (the manager's price)
// and unlocked (already automated).
//
// Its template is built by content/windows/StationWindowPrefabs.cpp.
class StationAutomateButtonUI : public engine::Component {
public:
    enum class State { none = 0, locked = 1, unlockable = 2, unlocked = 3 };

    engine::Ref<engine::GameObject> panelLocked;
    engine::Ref<engine::Text> levelBatch;
    engine::Ref<engine::Text> unlockDescription;
    engine::Ref<engine::Button> lockedButton;
    engine::Ref<engine::GameObject> panelUnlockable;
    engine::Ref<engine::Text> unlockButtonPrice;
    engine::Ref<engine::Button> unlockableButton;
    engine::Ref<engine::GameObject> panelUnlocked;
    engine::Ref<engine::Button> unlockedButton;

    State currentState = State::none;

    void SetLocked(int championLevelNeeded, bool hasAnyChampion);
    void SetUnlockable(double price, bool hasAnyChampion, engine::Action<> unlockFunction);
    void SetUnlocked();
    void SetState(State newState);

    void LockedOnClick(int championLevelNeeded, bool hasAnyChampion);
    void UnlockableOnClick(double price, bool hasAnyChampion, const engine::Action<>& unlockFunction);
    void UnlockedOnClick();

    static constexpr const char* NoFunctionMessage = "Automate Button: Unlockfunction not assigned.";
};

} // namespace vellora
