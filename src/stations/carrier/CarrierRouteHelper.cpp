/*
 * Builds the points a carrier follows on its way out and home. Most routes join three pieces: the
 * points leaving one station, the background path, and the points arriving at the next; the order
 * of the Append calls is the order of travel. Stops finds the stations of one dock, and To and
 * Away turn a missing station into an empty piece, so a route gets shorter instead of failing.
 * Nothing is kept between calls, and the caller owns the returned list.
 */
#include "stations/carrier/CarrierRouteHelper.h"

#include "presentation/world/WorldBackgroundPathUI.h"
#include "presentation/world/WorldBackgroundUI.h"
#include "production/world/WorldObjects.h"
#include "stations/carrier/CarrierUI.h"
#include "stations/delivery/DockSectionUI.h"
#include "stations/delivery/DockUI.h"
#include "stations/export/ExportUI.h"
#include "stations/factory/FactoryUI.h"
#include "stations/carrier/StationWalkingPathHelper.h"

namespace vellora {
namespace {

using Route = std::vector<engine::Vec3>;

void Append(Route& route, const Route& points) { route.insert(route.end(), points.begin(), points.end()); }

// The stations and paths of one dock, looked up as a route needs them; each
// null when not registered.
class Stops {
public:
    // The registry is read once and held as a plain pointer without ownership, so a Stops should
    // live no longer than the one route it is made for.
    explicit Stops(int dockOrd) : dockOrd_(dockOrd), registry_(WorldObjects::instance) {}

    // The carrier building: the delivery leg's home, and where the factory leg loads.
    const StationWalkingPathHelper* DeliveryShips() const {
        const CarrierUI* carrier = registry_ ? registry_->GetCarrierUI(dockOrd_) : nullptr;
        return carrier ? carrier->pathDeliveryShips.get() : nullptr;
    }
    const StationWalkingPathHelper* CarrierFactory() const {
        const CarrierUI* carrier = registry_ ? registry_->GetCarrierUI(dockOrd_) : nullptr;
        return carrier ? carrier->pathFactory.get() : nullptr;
    }
    const StationWalkingPathHelper* FactoryCarrier() const {
        const FactoryUI* factory = registry_ ? registry_->GetFactoryUI(dockOrd_) : nullptr;
        return factory ? factory->pathCarrier.get() : nullptr;
    }
    const StationWalkingPathHelper* FactoryExport() const {
        const FactoryUI* factory = registry_ ? registry_->GetFactoryUI(dockOrd_) : nullptr;
        return factory ? factory->pathExport.get() : nullptr;
    }
    const StationWalkingPathHelper* Harbour() const {
        const ExportUI* harbour = registry_ ? registry_->GetExportUI() : nullptr;
        // The harbour view is not tied to a dock; the dock picks its path there.
        return harbour ? harbour->Path(dockOrd_) : nullptr;
    }
    const StationWalkingPathHelper* Section(int shipOrd) const {
        const DockUI* dock = Dock();
        const DockSectionUI* section = dock ? dock->GetDockSection(shipOrd) : nullptr;
        return section ? section->path.get() : nullptr;
    }
    const DockUI* Dock() const { return registry_ ? registry_->GetDockUI(dockOrd_) : nullptr; }
    const WorldBackgroundPathUI* Background() const {
        const WorldBackgroundUI* world = registry_ ? registry_->GetWorldBackgroundUI() : nullptr;
        return world ? world->GetWalkingPaths(dockOrd_) : nullptr;
    }

private:
    int dockOrd_;
    const WorldObjects* registry_;
};

// Only the delivery leg's way home asks for the reversed points, as its first piece out of the
// ship's section.
Route To(const StationWalkingPathHelper* path, bool reverse) {
    return path ? path->GetWalkingToPath(reverse) : Route{};
}
Route Away(const StationWalkingPathHelper* path) { return path ? path->GetWalkingAwayPath(false) : Route{}; }

} // namespace

std::vector<engine::Vec3> CarrierRouteHelper::PathTo(int dockOrd, CarrierVariant leg, int shipOrd,
                                                     bool factoryUnlocked) {
    const Stops at(dockOrd);
    const WorldBackgroundPathUI* paths = at.Background();
    Route route;
    switch (leg) {
    case CarrierVariant::Delivery:
        // Ships count from 1. For ship 3 the route is the way out of section 2, producer path 3
        // and the way into section 3; for ship 1 it begins at the carrier building.
        Append(route, Away(shipOrd == 1 ? at.DeliveryShips() : at.Section(shipOrd - 1)));
        if (paths) Append(route, paths->GetPathProducerStation(shipOrd, false));
        Append(route, To(at.Section(shipOrd), false));
        break;
    case CarrierVariant::Factory:
        Append(route, Away(at.FactoryCarrier()));
        if (paths) Append(route, paths->GetFactoryPath(false));
        Append(route, To(at.CarrierFactory(), false));
        break;
    case CarrierVariant::Export:
        Append(route, Away(at.Harbour()));
        // The flag picks the background path and the loading station together, so both pieces lead
        // to the same place.
        if (factoryUnlocked) {
            if (paths) Append(route, paths->GetExportPathFactory(false));
            Append(route, To(at.FactoryExport(), false));
        } else {
            if (paths) Append(route, paths->GetExportPathCarrier(false));
            Append(route, To(at.CarrierFactory(), false));
        }
        break;
    }
    return route;
}

std::vector<engine::Vec3> CarrierRouteHelper::PathBack(int dockOrd, CarrierVariant leg, int shipOrd,
                                                       bool factoryUnlocked) {
    const Stops at(dockOrd);
    const WorldBackgroundPathUI* paths = at.Background();
    Route route;
    switch (leg) {
    case CarrierVariant::Delivery: {
        Append(route, To(at.Section(shipOrd), true));
        const DockUI* dock = at.Dock();
        // A dock that is not registered counts as not laid out by hand.
        const bool byHand = dock && dock->manuallyDefinedPositions;
        // Walks down from the served ship to the building. From ship 3, k runs 2, 1, 0: laid out
        // by hand, this adds the reversed producer paths 3, 2 and 1; otherwise it adds the points
        // past sections 2 and 1, and nothing for 0. From ship 1 the second layout adds no points
        // between the section and the building.
        for (int k = shipOrd - 1; k >= 0; --k) {
            if (byHand) {
                if (paths) Append(route, paths->GetPathProducerStation(k + 1, true));
            } else if (k >= 1) {
                if (const StationWalkingPathHelper* section = at.Section(k))
                    Append(route, section->GetWalkingPastPathUp());
            }
        }
        Append(route, To(at.DeliveryShips(), false));
        break;
    }
    case CarrierVariant::Factory:
        // The way out with its two stations swapped and the background path reversed.
        Append(route, Away(at.CarrierFactory()));
        if (paths) Append(route, paths->GetFactoryPath(true));
        Append(route, To(at.FactoryCarrier(), false));
        break;
    case CarrierVariant::Export:
        // The same choice as in PathTo, so with an equal flag the way home starts at the station
        // where the leg loaded.
        if (factoryUnlocked) {
            Append(route, Away(at.FactoryExport()));
            if (paths) Append(route, paths->GetExportPathFactory(true));
        } else {
            Append(route, Away(at.CarrierFactory()));
            if (paths) Append(route, paths->GetExportPathCarrier(true));
        }
        Append(route, To(at.Harbour(), false));
        break;
    }
    return route;
}

} // namespace vellora
