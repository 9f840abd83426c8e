#pragma once
#include <vector>

#include "engine/Vec3.h"
#include "production/carrier/CarrierVariant.h"

namespace vellora {

// The routes of a dock's carrier legs, walked or sailed: from the station
// where a leg waits to where it loads, and home again. Each joins the walk
// points of the stations with the world background's path between them.
// A missing station or path adds nothing; a value that names no leg gives
// an empty route.
//
//   movement->StartMovingTo(CarrierRouteHelper::PathTo(dock, CarrierVariant::Delivery, 2, false), 2.0f, ...);
class CarrierRouteHelper {
public:
    CarrierRouteHelper() = delete;

    // Delivery: from the stop before ship `shipOrd` (the carrier building
    // for ship 1, else the section before) to that ship's section, so each
    // trip goes one section further. Export: to the factory while it is
    // unlocked, else to the carrier building.
    static std::vector<engine::Vec3> PathTo(int dockOrd, CarrierVariant leg, int shipOrd, bool factoryUnlocked);
    // Delivery: home from ship `shipOrd` past the sections before it (or,
    // on a dock laid out by hand, along the producer paths) to the carrier
    // building.
    static std::vector<engine::Vec3> PathBack(int dockOrd, CarrierVariant leg, int shipOrd, bool factoryUnlocked);
};

} // namespace vellora
