#pragma once
#include "engine/scene/Ref.h"
#include "engine/scene/SingleInstance.h"
#include "production/carrier/CarrierHandler.h"
#include "ui/WindowBase.h"

namespace vellora {

// The carrier station's window.
// Its content comes with the window; until then it shows its frame.
class CarrierWindow : public WindowBase, public engine::SingleInstance<CarrierWindow> {
public:
    // The station whose window shows last.
    engine::Ref<CarrierHandler> handler;

    // Opens the window for that station.
    void Open(CarrierHandler* carrierHandler) {
        handler = carrierHandler;
        WindowBase::Open();
    }
    using WindowBase::Open;

protected:
    void Awake() override { ClaimInstance(false, false); }
};

} // namespace vellora
