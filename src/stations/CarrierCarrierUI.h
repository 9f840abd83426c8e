#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "production/carrier/CarrierHandlerState.h"
#include "production/carrier/CarrierType.h"
#include "production/carrier/CarrierVariant.h"
#include "production/Orientation.h"
#include "stations/StateReporter.h"

namespace vellora {
class CarrierUI;

// The bridge of one carrier leg to what runs it: a carrier boat or a walking
// character. The carrier building (CarrierUI) hands it the leg's states and
// it answers each through `reports`, to the dock's building, which passes it
// on to the handler. Until the walkers and boats play the legs, a state is
// over once its time has passed, so the carriers run unseen.
//
//   bridge->Init(dockOrd, CarrierType::Character, CarrierVariant::Delivery, Orientation::R);
//   world->SetCarrierDelivery(dockOrd, bridge);
class CarrierCarrierUI : public engine::Component {
public:
    struct Call {
        CarrierHandlerState state;
        float timeToComplete;
        int shipOrd;
        bool operator==(const Call&) const = default;
    };

    int dockOrd = 0;
    // The ship the delivery leg serves with the state last passed; 0 for the
    // other legs and while walking back.
    int shipOrd = 0;
    CarrierType carrierType = CarrierType::Character;
    CarrierVariant carrierVariant = CarrierVariant::Delivery;
    Orientation orientation = Orientation::none;
    CarrierHandlerState currentState = CarrierHandlerState::Wait;

    StateReporter reports{this, [this] { ReportStateDone(); }};
    bool recordCalls = StateReporter::defaults.recordCalls;
    std::vector<Call> calls;

    void Init(int dockOrd, CarrierType carrierType, CarrierVariant carrierVariant, Orientation orientation);

    // Plays the leg's new state; Wait is over at once.
    void SetState(CarrierHandlerState handlerState, float timeToComplete, int shipOrd);
    // Shows or hides the carrier.
    void SetActive(bool active);

    // The leg's animation is over: the dock's building tells the handler.
    void ReportStateDone();

    // The dock's registered building view, or null.
    CarrierUI* Building() const;
};

} // namespace vellora
