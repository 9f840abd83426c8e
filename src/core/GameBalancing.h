#pragma once
#include <utility>

#include "production/DeliveryProducerType.h"
#include "production/StationType.h"

namespace vellora {

// Closed-form balancing of the economy. So far the factors that scale a
// station's level, which the save stores beside every level; the output, cost
// and level-step formulas join them with the station handlers.
class GameBalancing {
public:
    // Factory: the world's factory factor; Carrier: the carrier factor;
    // Delivery: twice the slot's transform factor (1 for no slot); else 1.
    static double GetLevelScaleFactor(StationType stationType, int worldID, int dockOrd, int deliveryOrd);

    static double DeliveryXTransFactor(DeliveryProducerType type, int worldID, int dockOrd, int deliveryOrd);
    static double CarrierXTransFactor(int worldID, int dockOrd);
    static double FactoryXTransFactor(int worldID);
    // The second flag marks the fourteen real producer types.
    static std::pair<bool, bool> TransFactorTarget(DeliveryProducerType type);
};

} // namespace vellora
