#pragma once
#include "engine/scene/SingleInstance.h"
#include "ui/WindowBase.h"

namespace vellora {

// The window of a delivery slot: its level-up, manager and unlock commands.
// Its content comes with the window; until then it shows its frame.
class DeliveryWindow : public WindowBase, public engine::SingleInstance<DeliveryWindow> {
public:
    using WindowBase::Open;
    // Opens the window on one slot of a dock.
    void Open(int dockOrder, int shipOrder) {
        dockOrd = dockOrder;
        shipOrd = shipOrder;
        Open();
    }
    int dockOrd = 0;
    int shipOrd = 0;

protected:
    void Awake() override { ClaimInstance(false, false); }
};

} // namespace vellora
