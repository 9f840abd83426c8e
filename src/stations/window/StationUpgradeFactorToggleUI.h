#pragma once
#include "engine/Action.h"
#include "engine/Static.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace vellora {

// The x1 / max switch of a station window: how many levels its upgrade
// button offers. The station windows share one global state, so Max chosen
// in one window holds in all of them until switched back or the game
// restarts; the champion upgrade panel keeps a local one.
//
// Its template is built by content/windows/ChampionCardPrefabs.cpp and content/windows/StationWindowPrefabs.cpp.
class StationUpgradeFactorToggleUI : public engine::Component {
public:
    enum class State { One = 0, Max = 1 };

    static engine::Static<State> GlobalState;

    State state = State::One;
    engine::Ref<engine::GameObject> MaxObject;
    engine::Ref<engine::GameObject> OneObject;
    engine::Action<> OnValueChanged;
    bool usesLocalState = false;

    void Init(engine::Action<> onValueChanged, bool localState);
    // The toggle's button: flips the state and tells the owner.
    void ToggleClick();
    void UpdateUI();
};

} // namespace vellora
