/*
 * Plays one carrier leg as a timer: SetState starts the reporter, and its end travels through
 * ReportStateDone to the dock's building, which is looked up afresh for each report.
 */
#include "stations/CarrierCarrierUI.h"

#include "engine/scene/GameObject.h"
#include "production/world/WorldObjects.h"
#include "stations/CarrierUI.h"

namespace vellora {

void CarrierCarrierUI::Init(int dockOrd, CarrierType carrierType, CarrierVariant carrierVariant,
                            Orientation orientation) {
    this->dockOrd = dockOrd;
    this->carrierType = carrierType;
    this->carrierVariant = carrierVariant;
    this->orientation = orientation;
}

void CarrierCarrierUI::SetState(CarrierHandlerState handlerState, float timeToComplete, int shipOrd) {
    if (recordCalls) calls.push_back({handlerState, timeToComplete, shipOrd});
    currentState = handlerState;
    this->shipOrd = shipOrd;
    // Wait ignores the time passed in: Wait with 5 s plays as 0.
    reports.Play(handlerState == CarrierHandlerState::Wait ? 0.0f : timeToComplete);
}

void CarrierCarrierUI::SetActive(bool active) { gameObject()->SetActive(active); }

void CarrierCarrierUI::ReportStateDone() {
    // Without a registered building the report is dropped. The lookup uses dockOrd, so Init has to
    // come first.
    if (CarrierUI* building = Building()) building->ReportStateDone(carrierVariant);
}

CarrierUI* CarrierCarrierUI::Building() const {
    return WorldObjects::instance ? WorldObjects::instance->GetCarrierUI(dockOrd) : nullptr;
}

} // namespace vellora
