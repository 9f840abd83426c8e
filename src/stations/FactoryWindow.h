#pragma once
#include "engine/scene/SingleInstance.h"
#include "ui/WindowBase.h"

namespace vellora {

// The factory's window.
// Its content comes with the window; until then it shows its frame.
class FactoryWindow : public WindowBase, public engine::SingleInstance<FactoryWindow> {
protected:
    void Awake() override { ClaimInstance(false, false); }
};

} // namespace vellora
