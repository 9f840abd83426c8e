/*
 * Builds the walking routes of a dock's three carrier legs, each as one list of points. A call
 * first gathers the dock's stops from the world registry, then joins pieces in walking order: away
 * from the start, along the background path, up to the goal. For the factory and export legs
 * PathBack retraces PathTo; the delivery leg goes out one ship at a time but returns to the
 * building in one route. A stop that is not registered adds no points, and the other pieces are
 * still joined.
 */
#include "stations/CarrierRouteHelper.h"

#include "presentation/WorldBackgroundPathUI.h"
#include "presentation/WorldBackgroundUI.h"
#include "production/world/WorldObjects.h"
#include "stations/CarrierUI.h"
#include "stations/DockSectionUI.h"
#include "stations/DockUI.h"
#include "stations/ExportUI.h"
#include "stations/FactoryUI.h"
#include "stations/StationWalkingPathHelper.h"

namespace vellora {
namespace {

using Route = std::vector<engine::Vec3>;

void Append(Route& route, const Route& points) { route.insert(route.end(), points.begin(), points.end()); }

// The stations and paths of one dock, each null when not registered.
struct Stops {
    const StationWalkingPathHelper* deliveryShips = nullptr;  // the carrier building, delivery leg
    const StationWalkingPathHelper* carrierFactory = nullptr; // the carrier building, where the factory leg loads
    const StationWalkingPathHelper* factoryCarrier = nullptr;
    const StationWalkingPathHelper* factoryExport = nullptr;
    const StationWalkingPathHelper* harbour = nullptr;
    const DockUI* dock = nullptr;
    const WorldBackgroundPathUI* background = nullptr;

    // The stops are looked up anew for every route and dropped with it, so one registered or
    // removed between calls is noticed. With no registry all stay null.
    explicit Stops(int dockOrd) {
        const WorldObjects* registry = WorldObjects::instance;
        if (!registry) return;
        if (const CarrierUI* carrier = registry->GetCarrierUI(dockOrd)) {
            deliveryShips = carrier->pathDeliveryShips.get();
            carrierFactory = carrier->pathFactory.get();
        }
        if (const FactoryUI* factory = registry->GetFactoryUI(dockOrd)) {
            factoryCarrier = factory->pathCarrier.get();
            factoryExport = factory->pathExport.get();
        }
        if (const ExportUI* exportView = registry->GetExportUI()) harbour = exportView->Path(dockOrd);
        dock = registry->GetDockUI(dockOrd);
        if (const WorldBackgroundUI* world = registry->GetWorldBackgroundUI())
            background = world->GetWalkingPaths(dockOrd);
    }

    const StationWalkingPathHelper* Section(int shipOrd) const {
        const DockSectionUI* section = dock ? dock->GetDockSection(shipOrd) : nullptr;
        return section ? section->path.get() : nullptr;
    }
};

Route To(const StationWalkingPathHelper* path, bool reverse) {
    // Null becomes an empty route, which spares the switches below a check for each stop.
    return path ? path->GetWalkingToPath(reverse) : Route{};
}
Route Away(const StationWalkingPathHelper* path) { return path ? path->GetWalkingAwayPath(false) : Route{}; }

} // namespace

std::vector<engine::Vec3> CarrierRouteHelper::PathTo(int dockOrd, CarrierVariant leg, int shipOrd,
                                                     bool factoryUnlocked) {
    const Stops at(dockOrd);
    const WorldBackgroundPathUI* paths = at.background;
    Route route;
    switch (leg) {
    case CarrierVariant::Delivery:
        // Ship 1 is reached from the building, later ships from the one before: for ship 3 the
        // route leaves section 2, follows producer path 3 and ends at section 3.
        Append(route, Away(shipOrd == 1 ? at.deliveryShips : at.Section(shipOrd - 1)));
        if (paths) Append(route, paths->GetPathProducerStation(shipOrd, false));
        Append(route, To(at.Section(shipOrd), false));
        break;
    case CarrierVariant::Factory:
        Append(route, Away(at.factoryCarrier));
        if (paths) Append(route, paths->GetFactoryPath(false));
        Append(route, To(at.carrierFactory, false));
        break;
    case CarrierVariant::Export:
        Append(route, Away(at.harbour));
        // The export leg loads at the factory once that is unlocked, else at the carrier building,
        // and the background path has to match the choice.
        if (factoryUnlocked) {
            if (paths) Append(route, paths->GetExportPathFactory(false));
            Append(route, To(at.factoryExport, false));
        } else {
            if (paths) Append(route, paths->GetExportPathCarrier(false));
            Append(route, To(at.carrierFactory, false));
        }
        break;
    }
    return route;
}

std::vector<engine::Vec3> CarrierRouteHelper::PathBack(int dockOrd, CarrierVariant leg, int shipOrd,
                                                       bool factoryUnlocked) {
    const Stops at(dockOrd);
    const WorldBackgroundPathUI* paths = at.background;
    Route route;
    switch (leg) {
    case CarrierVariant::Delivery: {
        Append(route, To(at.Section(shipOrd), true));
        // No dock counts as not placed by hand; Section then finds nothing either, so only the
        // last piece at the building is added.
        const bool byHand = at.dock && at.dock->manuallyDefinedPositions;
        // Covers the way from this ship to the building. From ship 3, k runs 2, 1, 0: placed by
        // hand, that takes producer paths 3, 2 and 1 in the back direction; otherwise it walks
        // past sections 2 and 1, and k = 0 adds nothing because ships count from 1.
        for (int k = shipOrd - 1; k >= 0; --k) {
            if (byHand) {
                if (paths) Append(route, paths->GetPathProducerStation(k + 1, true));
            } else if (k >= 1) {
                if (const StationWalkingPathHelper* section = at.Section(k))
                    Append(route, section->GetWalkingPastPathUp());
            }
        }
        Append(route, To(at.deliveryShips, false));
        break;
    }
    case CarrierVariant::Factory:
        Append(route, Away(at.carrierFactory));
        if (paths) Append(route, paths->GetFactoryPath(true));
        Append(route, To(at.factoryCarrier, false));
        break;
    case CarrierVariant::Export:
        // Needs the same factoryUnlocked as the way out, or the return would start from the other
        // building.
        if (factoryUnlocked) {
            Append(route, Away(at.factoryExport));
            if (paths) Append(route, paths->GetExportPathFactory(true));
        } else {
            Append(route, Away(at.carrierFactory));
            if (paths) Append(route, paths->GetExportPathCarrier(true));
        }
        Append(route, To(at.harbour, false));
        break;
    }
    return route;
}

} // namespace vellora
