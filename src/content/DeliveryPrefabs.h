#pragma once
#include <string_view>

#include "production/delivery/DeliveryProducerType.h"

namespace vellora {
namespace engine {
class GameObject;
}

// The templates of the delivery slots: the ships ("DeliveryLogPrefab_1",
// "DeliveryShipPrefab_<n>"), with one look layer per look level carrying the
// level's add-on picture, and the mines and pumps of the beaches. The log
// raft also serves as the carrier boat.
class DeliveryPrefabs {
public:
    DeliveryPrefabs() = delete;

    // Look layers of a ship: levels 0 to 14.
    static constexpr int LookLevels = 15;

    static void BuildShip(engine::GameObject& root, std::string_view hull, DeliveryProducerType type);
    // A mine or pump with one building group per look of its type.
    static void BuildProducer(engine::GameObject& root, std::string_view picture, DeliveryProducerType type);
    static void Register();
};

} // namespace vellora
