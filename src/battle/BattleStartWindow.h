#pragma once
#include "engine/scene/SingleInstance.h"
#include "ui/WindowBase.h"

namespace vellora {

// Picks the champions before a battle.
// Its content comes with the window; until then it shows its frame.
class BattleStartWindow : public WindowBase, public engine::SingleInstance<BattleStartWindow> {
protected:
    void Awake() override { ClaimInstance(false, false); }
};

} // namespace vellora
