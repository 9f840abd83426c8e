#pragma once
#include "engine/scene/GameObject.h"
#include "production/world/WorldObjects.h"
#include "stations/CarrierCarrierUI.h"

namespace vellora::test {

// The three carriers of a dock's carrier building, registered as the world
// builder registers them, each answering its states in `mode`. Returns the
// delivery leg's; the others are registry.GetCarrierFactory / GetCarrierExport.
inline CarrierCarrierUI* AddCarrierLegs(WorldObjects& registry, int dockOrd, ViewReportMode mode) {
    auto make = [&](CarrierVariant leg, const char* name) {
        auto* carrier = engine::GameObject::Create(name)->AddComponent<CarrierCarrierUI>();
        carrier->Init(dockOrd, CarrierType::Character, leg, Orientation::L);
        carrier->reports.mode = mode;
        return carrier;
    };
    registry.SetCarrierExport(dockOrd, make(CarrierVariant::Export, "CarrierExport"));
    registry.SetCarrierFactory(dockOrd, make(CarrierVariant::Factory, "CarrierFactory"));
    CarrierCarrierUI* delivery = make(CarrierVariant::Delivery, "CarrierDelivery");
    registry.SetCarrierDelivery(dockOrd, delivery);
    return delivery;
}

} // namespace vellora::test
