#pragma once
#include "production/DeliveryProducerType.h"

namespace vellora {

// Static tables of the delivery slots. So far only the producer type of each
// slot; templates, add-ons, look levels and cycle times join it with the
// delivery handler.
class DeliveryCatalog {
public:
    // The slot's row; slot 0 (no slot) is Undefined; any other missing slot takes
    // the first row of its world, and a world without rows gives Undefined.
    static DeliveryProducerType GetDeliveryProducerType(int worldID, int dock, int producerOrd);
};

} // namespace vellora
