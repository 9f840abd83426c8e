#pragma once
#include "engine/scene/SingleInstance.h"
#include "ui/WindowBase.h"

namespace vellora {

// The result of a battle.
// Its content comes with the window; until then it shows its frame.
class BattleFinishedWindow : public WindowBase, public engine::SingleInstance<BattleFinishedWindow> {
protected:
    void Awake() override { ClaimInstance(false, false); }
};

} // namespace vellora
