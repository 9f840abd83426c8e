/*
 * Computes the factor that scales a station's level from fixed tables and the station's place.
 * GetLevelScaleFactor picks the rule by station type; for a delivery it first asks DeliveryCatalog
 * for the producer type, then adjusts that type's base factor by world, dock and slot.
 */
#include "core/GameBalancing.h"

#include "production/DeliveryCatalog.h"

namespace vellora {
namespace {

double TypeFactor(DeliveryProducerType type) {
    using P = DeliveryProducerType;
    switch (type) {
    case P::ShipA: return 1.2;
    case P::ShipB: return 1.0;
    case P::ShipC: return 0.2;
    case P::ShipD: return 0.8;
    case P::ShipE: return 0.4;
    case P::ShipF: return 1.2;
    case P::ShipG: return 1.0;
    case P::ShipH: return 0.4;
    case P::ShipI: return 0.6;
    case P::MineA: return 0.8;
    case P::MineB: return 0.6;
    case P::MineC: return 0.4;
    case P::PumpA: return 0.6;
    case P::PumpB: return 0.4;
    default: return 1.0;
    }
}

} // namespace

double GameBalancing::DeliveryXTransFactor(DeliveryProducerType type, int worldID, int dockOrd, int deliveryOrd) {
    const double a = TypeFactor(type);
    const double o = deliveryOrd;
    if (worldID == 2 && (dockOrd == 1 || dockOrd == 2)) return a - 0.05 * o;
    if (worldID == 2 && dockOrd == 3) return a - 0.025 * o;
    // The first slot keeps the full base factor and each later one loses 0.1, unlike world 2,
    // where slot 1 is already reduced.
    if (worldID == 3 && dockOrd == 1) return a + (o - 1) * -0.1;
    if (worldID == 3 && dockOrd == 2) return a * 0.5;
    if (worldID == 3 && dockOrd == 3) return (a + o * -0.05) * 0.5;
    return a;
}

double GameBalancing::CarrierXTransFactor(int worldID, int) { return worldID == 3 ? 0.6 : 1.0; }

double GameBalancing::FactoryXTransFactor(int worldID) {
    switch (worldID) {
    case 1: return 0.2;
    case 2: return 0.8;
    default: return 0.4;
    }
}

// The range test relies on the producer types being numbered from 0 up to PumpB.
std::pair<bool, bool> GameBalancing::TransFactorTarget(DeliveryProducerType type) {
    const int value = static_cast<int>(type);
    return {true, value >= 0 && value <= static_cast<int>(DeliveryProducerType::PumpB)};
}

double GameBalancing::GetLevelScaleFactor(StationType stationType, int worldID, int dockOrd, int deliveryOrd) {
    switch (stationType) {
    case StationType::Factory: return FactoryXTransFactor(worldID);
    case StationType::Carrier: return CarrierXTransFactor(worldID, dockOrd);
    case StationType::Delivery: {
        const DeliveryProducerType type = DeliveryCatalog::GetDeliveryProducerType(worldID, dockOrd, deliveryOrd);
        if (!TransFactorTarget(type).second) return 1.0;
        // For ShipA in world 2, dock 1, slot 3: 1.2 - 0.05 * 3 = 1.05, doubled to 2.1.
        return 2.0 * DeliveryXTransFactor(type, worldID, dockOrd, deliveryOrd);
    }
    default: return 1.0;
    }
}

} // namespace vellora
