#pragma once
#include "engine/scene/SingleInstance.h"
#include "ui/WindowBase.h"

namespace vellora {

// Levels up and evolves a champion.
// Its content comes with the window; until then it shows its frame.
class ChampionUpgradeWindow : public WindowBase, public engine::SingleInstance<ChampionUpgradeWindow> {
protected:
    void Awake() override { ClaimInstance(false, false); }
};

} // namespace vellora
