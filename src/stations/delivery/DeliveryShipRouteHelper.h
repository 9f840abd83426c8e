#pragma once
#include <vector>

#include "engine/Vec3.h"

namespace vellora {

// The route of a delivery ship between its berth and the open sea. Odd
// slots berth on the right of the pier, even ones on the left: a ship first
// backs out sideways, then heads down and away on its own side.
class DeliveryShipRouteHelper {
public:
    DeliveryShipRouteHelper() = delete;

    static constexpr float horizontalMovement = 3.5f;
    // The far point of a trip, from the berth.
    static constexpr float seaAcross = 45.0f;
    static constexpr float seaDown = 40.0f;

    // The points from the berth of the registered dock view (the origin
    // without one): leaving ends at sea, arriving at the berth.
    static std::vector<engine::Vec3> GetRouteForShip(int dockOrd, int shipOrd, bool arrive);
    // The same from a known berth.
    static std::vector<engine::Vec3> GetRouteForShip(engine::Vec3 berth, int shipOrd, bool arrive);
};

} // namespace vellora
