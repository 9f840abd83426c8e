#pragma once
#include "engine/scene/SingleInstance.h"
#include "ui/WindowBase.h"

namespace vellora {

// The window of a delivery slot: its level-up, manager and unlock commands.
// Its content comes with the window; until then it shows its frame.
class DeliveryWindow : public WindowBase, public engine::SingleInstance<DeliveryWindow> {
protected:
    void Awake() override { ClaimInstance(false, false); }
};

} // namespace vellora
