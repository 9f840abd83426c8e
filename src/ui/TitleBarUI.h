#pragma once
#include "engine/Static.h"
#include "engine/scene/Component.h"
#include "engine/scene/SingleInstance.h"

namespace vellora {

// The title bar. Only what the economy calls so far; the displays, buttons
// and boost-panel animations come with the HUD.
class TitleBarUI : public engine::Component, public engine::SingleInstance<TitleBarUI> {
public:
    // Development switch: the footer's cards button counts as unlocked.
    // Nothing in the game sets it.
    static engine::Static<bool> DEVAllowChampionView;

    // Pops the boost panel after a watched ad extended the double income.
    void PopDoubleBoostIcon() {}

protected:
    void Awake() override { ClaimInstance(); }
};

} // namespace vellora
