/*
 * Breaks a route into segments and sails them one after another. StartMovingTo works out a length,
 * an easing curve and a time for each segment; StartSegment hands the current one to the mover,
 * whose callback leads through SegmentDone to the next. When no segment is left, the stored
 * callback runs.
 */
#include "stations/delivery/DeliveryShipMovementHandler.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "presentation/movers/BasicShipMovementHandler.h"
#include "presentation/movers/ShipOrientationHandler.h"

namespace vellora {

void DeliveryShipMovementHandler::StartMovingTo(std::vector<engine::Vec3> points, float time,
                                                engine::Action<> onArrived, bool arriving) {
    destinations = std::move(points);
    arrive = arriving;
    totalTime = time;
    arrivedFunction = std::move(onArrived);
    ++route_;

    distances.clear();
    accelerations.clear();
    timers.clear();
    totalDistance = 0.0f;
    // The first segment starts where the ship is now, so a route of n points has n segments.
    engine::Vec3 from = transform()->position();
    for (const engine::Vec3& point : destinations) {
        const float length = engine::Vec3::Distance(from, point);
        distances.push_back(length);
        totalDistance += length;
        from = point;
    }
    const size_t n = destinations.size();
    for (size_t i = 0; i < n; ++i) {
        // A route with a single point uses `movementTowards_end` when arriving and
        // `movementFrom_start` when leaving. For the times, segments of 30 and 10 over 4 s get 3 s
        // and 1 s.
        if (arrive) accelerations.push_back(i + 1 < n ? movementTowards_start : movementTowards_end);
        else accelerations.push_back(i == 0 ? movementFrom_start : movementFrom_end);
        // A route of no length splits its time evenly.
        timers.push_back(totalDistance > 0.0f ? totalTime * distances[i] / totalDistance
                                              : totalTime / static_cast<float>(n));
    }
    currentDestion = 0;
    StartSegment();
}

void DeliveryShipMovementHandler::StartSegment() {
    if (currentDestion >= static_cast<int>(destinations.size())) {
        // Calls a copy, because the callback may start a new route, which replaces
        // `arrivedFunction` while it is still running.
        if (engine::Action<> done = arrivedFunction) done();
        return;
    }
    const auto i = static_cast<size_t>(currentDestion);
    if (auto* orientation = GetComponent<ShipOrientationHandler>())
        orientation->SetOrientation(transform()->position(), destinations[i]);
    auto* mover = GetComponent<BasicShipMovementHandler>();
    if (!mover) {
        // Without a mover the ship jumps: it still tells its view.
        transform()->SetPosition(destinations[i]);
        SegmentDone();
        return;
    }
    // The number is captured by value. If StartMovingTo has run again since, `route_` is higher
    // and the late callback does nothing, so it cannot skip a segment of the new route.
    const int route = route_;
    mover->StartMovingTo(destinations[i], timers[i], accelerations[i], engine::Action<>(this, [this, route] {
                             if (route == route_) SegmentDone();
                         }));
}

void DeliveryShipMovementHandler::SegmentDone() {
    ++currentDestion;
    StartSegment();
}

// Without a mover the time is ignored and the report comes at once, so the caller's cycle does not
// stall.
void DeliveryShipMovementHandler::StartWaiting(float timeToComplete, engine::Action<> reportDone) {
    if (auto* mover = GetComponent<BasicShipMovementHandler>())
        mover->StartWaiting(timeToComplete, std::move(reportDone));
    else if (reportDone) reportDone();
}

} // namespace vellora
