#pragma once
#include <string_view>

#include "production/delivery/DeliveryProducerType.h"

namespace vellora {
namespace engine {
class GameObject;
}

// The templates of the delivery slots: the ships ("DeliveryLogPrefab_1",
// "DeliveryShipPrefab_<n>") and the mines and pumps of the beaches. A ship
// has three drawn views, each with its cargo in three sizes, its wake and
// one look layer per look level carrying the level's add-on picture; a
// skipper on deck, the coin lock, the start button and the hull's tap
// area. The log raft also serves as the carrier boat.
class DeliveryPrefabs {
public:
    DeliveryPrefabs() = delete;

    // Look layers of a ship: levels 0 to 14.
    static constexpr int LookLevels = 15;
    // The skipper is a person of the world at this scale.
    static constexpr float SkipperScale = 0.42f;

    static void BuildShip(engine::GameObject& root, std::string_view hull, DeliveryProducerType type);
    // A mine or pump with one building group per look of its type.
    static void BuildProducer(engine::GameObject& root, std::string_view picture, DeliveryProducerType type);
    static void Register();
};

} // namespace vellora
