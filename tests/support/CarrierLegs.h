#pragma once
#include "engine/scene/GameObject.h"
#include "production/world/WorldObjects.h"
#include "stations/carrier/CarrierCarrierUI.h"
#include "stations/carrier/CarrierUI.h"
#include "stations/parts/StateReporter.h"

namespace vellora::test {

// A carrier for handler tests: it walks nowhere and answers each state
// through `reports`, at once, after the state's time or by hand, as the test
// sets its mode. Registered in place of a walker's or boat's bridge.
class ReportingCarrier : public CarrierCarrierUI {
public:
    StateReporter reports{this, [this] { ReportStateDone(); }};
    CarrierHandlerState currentState = CarrierHandlerState::Wait;

    void Init(int dockOrder, CarrierType type, CarrierVariant variant, Orientation) override {
        dockOrd = dockOrder;
        carrierType = type;
        carrierVariant = variant;
    }
    void SetState(CarrierHandlerState newState, float timeToComplete, int nextShipOrd) override {
        shipOrd = nextShipOrd;
        currentState = newState;
        reports.Play(newState == CarrierHandlerState::Wait ? 0.0f : timeToComplete);
    }
    void SetActive(bool active) override { gameObject()->SetActive(active); }
};

// The reporter of a leg's test carrier; null when the leg has none.
inline StateReporter* Reports(const CarrierUI& building, CarrierVariant leg) {
    auto* carrier = dynamic_cast<ReportingCarrier*>(building.Carrier(leg));
    return carrier ? &carrier->reports : nullptr;
}

// Every leg's test carrier answers in `mode` from now on.
inline void SetReportMode(const CarrierUI& building, ViewReportMode mode) {
    for (auto leg : {CarrierVariant::Delivery, CarrierVariant::Factory, CarrierVariant::Export})
        if (StateReporter* reports = Reports(building, leg)) reports->mode = mode;
}

// The three carriers of a dock's carrier building, registered as the world
// builder registers them, each answering its states in `mode`. Returns the
// delivery leg's; the others are registry.GetCarrierFactory / GetCarrierExport.
inline ReportingCarrier* AddCarrierLegs(WorldObjects& registry, int dockOrd, ViewReportMode mode) {
    auto make = [&](CarrierVariant leg, const char* name) {
        auto* carrier = engine::GameObject::Create(name)->AddComponent<ReportingCarrier>();
        carrier->Init(dockOrd, CarrierType::Character, leg, Orientation::L);
        carrier->reports.mode = mode;
        return carrier;
    };
    registry.SetCarrierExport(dockOrd, make(CarrierVariant::Export, "CarrierExport"));
    registry.SetCarrierFactory(dockOrd, make(CarrierVariant::Factory, "CarrierFactory"));
    ReportingCarrier* delivery = make(CarrierVariant::Delivery, "CarrierDelivery");
    registry.SetCarrierDelivery(dockOrd, delivery);
    return delivery;
}

} // namespace vellora::test
