#pragma once
#include <string>
#include <tuple>

#include "production/delivery/DeliveryProducerType.h"
#include "production/delivery/DeliveryType.h"

namespace vellora {

// Static tables of the delivery slots: the kind of each dock, the producer
// type of each slot, the templates of ships, mines and pumps, the ships'
// add-on pictures by look level, the highest look level and the cycle length
// per type. Keys are world, dock and slot, all from 1.
class DeliveryCatalog {
public:
    DeliveryCatalog() = delete;

    using SlotKey = std::tuple<int, int, int>; // (world, dock, slot)

    // Seconds the goods take to come off a ship or out of a mine, by day.
    static constexpr float UnloadTime = 1.5f;

    // The dock's kind; Ship, with an error, when not configured.
    static DeliveryType GetDeliveryTypePerWorld(int worldID, int dockOrd);

    // The slot's row; slot 0 (no slot) is Undefined; any other missing slot takes
    // the first row of its world, and a world without rows gives Undefined.
    static DeliveryProducerType GetDeliveryProducerType(int worldID, int dock, int producerOrd);
    static DeliveryProducerType GetDeliveryProducerType(const SlotKey& key);

    // Seconds of one cycle; 4 for every type until world 1 has seen its first
    // delivery, so the first trips of a new player are quick.
    static float GetTotalTimePerDeliveryType(DeliveryProducerType type);
    // Highest look level of the type, 0 when it has none. The dock is not used.
    static int GetMaxVisualLevel(DeliveryProducerType type, int dockOrd);

    // The add-on picture a ship shows at a look level (clamped to 0..13).
    static std::string GetDeliveryShipAddon(DeliveryProducerType type, int level);
    static std::string GetDeliveryShipAddon(int worldID, int dockOrd, int shipOrd, int level);

    // Template of the slot's object: the mine or pump station of a beach dock
    // (empty, with an error, when missing), the ship of a pier dock (ShipA's
    // for a type without one), empty for any other kind.
    static std::string GetDeliveryStationPrefabName(int worldID, int dockOrd, int deliveryOrd);
    static std::string GetDeliveryStationPrefabName(const SlotKey& key);

    // "Dock" for a pier, "Beach" for mines and pumps, empty otherwise; upper
    // case with caps, else lower case with lowercase; " <dock>" appended with
    // attachNumber. singular plays no part.
    static std::string GetDeliveryTypeLocationWording(int worldID, int dockOrd, bool attachNumber, bool singular,
                                                      bool caps, bool lowercase);
    // "Ship", "Mine", "Pump" (or their plurals) by the dock's kind, empty
    // otherwise; the same case rule; " <slot>" appended with attachNumber.
    static std::string GetDeliveryTypeName(int worldID, int dockOrd, int ord, bool attachNumber, bool singular,
                                           bool caps, bool lowercase);
};

} // namespace vellora
