#pragma once
#include "engine/scene/SingleInstance.h"
#include "ui/WindowBase.h"

namespace vellora {

// Asks the player to confirm a price or an action.
// Its content comes with the window; until then it shows its frame.
class ConfirmWindow : public WindowBase, public engine::SingleInstance<ConfirmWindow> {
protected:
    void Awake() override { ClaimInstance(false, false); }
};

} // namespace vellora
