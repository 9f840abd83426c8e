#pragma once
#include "engine/scene/SingleInstance.h"
#include "ui/WindowBase.h"

namespace vellora {

// The running battle.
// Its content comes with the window; until then it shows its frame.
class BattleWindow : public WindowBase, public engine::SingleInstance<BattleWindow> {
protected:
    void Awake() override { ClaimInstance(false, false); }
};

} // namespace vellora
