#pragma once
#include "production/delivery/DeliveryHandlerState.h"
#include "stations/delivery/DeliveryShipUI.h"
#include "stations/parts/StateReporter.h"

namespace vellora::test {

// A ship view for handler tests: it sails nowhere and answers each state
// through `reports`, at once, after the state's time or by hand, as the
// test sets its mode. Added to the slot object in place of DeliveryShipUI.
class ReportingShipView : public DeliveryShipUI {
public:
    StateReporter reports{this, [this] { ReportStateDone(); }};

    void Init(int dockOrder, int shipOrder) override {
        dockOrd = dockOrder;
        ord = shipOrder;
    }
    void SetState(DeliveryHandlerState newState, float timeToComplete) override {
        currentState = newState;
        reports.Play(newState == DeliveryHandlerState::Wait ? 0.0f : timeToComplete);
    }
};

} // namespace vellora::test
