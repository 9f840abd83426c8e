#pragma once
#include "engine/scene/SingleInstance.h"
#include "ui/WindowBase.h"

namespace vellora {

// The carrier station's window.
// Its content comes with the window; until then it shows its frame.
class CarrierWindow : public WindowBase, public engine::SingleInstance<CarrierWindow> {
protected:
    void Awake() override { ClaimInstance(false, false); }
};

} // namespace vellora
