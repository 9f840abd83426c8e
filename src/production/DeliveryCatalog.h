#pragma once
#include "production/DeliveryProducerType.h"

namespace vellora {

// Static tables of the delivery slots. So far the producer type of each slot,
// the cycle length and the highest look level per type; templates and add-ons
// join them with the delivery handler.
class DeliveryCatalog {
public:
    // The slot's row; slot 0 (no slot) is Undefined; any other missing slot takes
    // the first row of its world, and a world without rows gives Undefined.
    static DeliveryProducerType GetDeliveryProducerType(int worldID, int dock, int producerOrd);

    // Seconds of one cycle; 4 for every type until world 1 has seen its first
    // delivery, so the first trips of a new player are quick.
    static float GetTotalTimePerDeliveryType(DeliveryProducerType type);
    // Highest look level of the type, 0 when it has none. The dock is not used.
    static int GetMaxVisualLevel(DeliveryProducerType type, int dockOrd);
};

} // namespace vellora
