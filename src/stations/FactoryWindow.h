#pragma once
#include "engine/scene/SingleInstance.h"
#include "ui/WindowBase.h"

namespace vellora {

// The factory's window.
// Its content comes with the window; until then it shows its frame.
class FactoryWindow : public WindowBase, public engine::SingleInstance<FactoryWindow> {
public:
    // The dock whose factory the window shows last.
    int dockOrd = 0;

    // Opens the window for the factory of that dock.
    void Open(int dock) {
        dockOrd = dock;
        WindowBase::Open();
    }
    using WindowBase::Open;

protected:
    void Awake() override { ClaimInstance(false, false); }
};

} // namespace vellora
