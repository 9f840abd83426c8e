#pragma once
#include "engine/scene/SingleInstance.h"
#include "ui/WindowBase.h"

namespace vellora {

// Picks the champion that manages a station.
// Its content comes with the window; until then it shows its frame.
class ChampionAssignWindow : public WindowBase, public engine::SingleInstance<ChampionAssignWindow> {
protected:
    void Awake() override { ClaimInstance(false, false); }
};

} // namespace vellora
