/*
 * Computes two-point routes from a berth, mirrored by whether the ship's slot number is odd or
 * even.
 */
#include "stations/delivery/DeliveryShipRouteHelper.h"

#include "production/world/WorldObjects.h"
#include "stations/delivery/DockUI.h"

namespace vellora {

std::vector<engine::Vec3> DeliveryShipRouteHelper::GetRouteForShip(int dockOrd, int shipOrd, bool arrive) {
    const DockUI* dock = WorldObjects::instance ? WorldObjects::instance->GetDockUI(dockOrd) : nullptr;
    return GetRouteForShip(dock ? dock->GetShipPos(shipOrd) : engine::Vec3::zero(), shipOrd, arrive);
}

std::vector<engine::Vec3> DeliveryShipRouteHelper::GetRouteForShip(engine::Vec3 berth, int shipOrd, bool arrive) {
    const float side = shipOrd % 2 != 0 ? 1.0f : -1.0f;
    const engine::Vec3 out{berth.x + side * horizontalMovement, berth.y, 0.0f};
    // An arrival starts 3.5 beside the berth, not at sea. Leaving from (10, 5) in slot 1 gives
    // (13.5, 5), then (55, -35).
    if (arrive) return {out, berth};
    return {out, {berth.x + side * seaAcross, berth.y - seaDown, 0.0f}};
}

} // namespace vellora
