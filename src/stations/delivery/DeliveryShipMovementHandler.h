#pragma once
#include <vector>

#include "engine/Action.h"
#include "engine/scene/AnimationCurve.h"
#include "engine/scene/Component.h"
#include "engine/Vec3.h"

namespace vellora {

// Sails a ship over a route in a given time: the time is split over the
// segments by their length, each segment eased by its curve, the ship
// turned to face each segment. Delivery ships and carrier boats use it.
//
//   movement->StartMovingTo(DeliveryShipRouteHelper::GetRouteForShip(dock, slot, false), 3.25f,
//                           engine::Bind(this, &DeliveryShipUI::ReportStateDone), false);
//
// Its template is built by content/stations/DeliveryPrefabs.cpp.
class DeliveryShipMovementHandler : public engine::Component {
public:
    // Scene values: arriving, every segment but the last eases with
    // `movementTowards_start`, the last with `movementTowards_end`; leaving,
    // the first with `movementFrom_start`, the others `movementFrom_end`.
    // Linear unless the template eases them: a ship never stalls on a curve it lacks.
    engine::AnimationCurve movementTowards_start = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    engine::AnimationCurve movementTowards_end = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    engine::AnimationCurve movementFrom_start = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    engine::AnimationCurve movementFrom_end = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);

    engine::Action<> arrivedFunction;
    int currentDestion = 0;
    bool arrive = false;
    float totalDistance = 0.0f;
    float totalTime = 0.0f;
    std::vector<engine::Vec3> destinations;
    std::vector<engine::AnimationCurve> accelerations;
    std::vector<float> timers;
    std::vector<float> distances;

    // Replaces a running route; the callback runs after the last segment.
    // A route without points calls back at once.
    void StartMovingTo(std::vector<engine::Vec3> destinations, float time, engine::Action<> arrivedFunction,
                       bool arrive);
    // The callback after the time, at once while the ship is hidden.
    void StartWaiting(float timeToComplete, engine::Action<> reportDone);

private:
    void StartSegment();
    void SegmentDone();
    // Counts routes, so that a segment of a replaced route ends nothing.
    int route_ = 0;
};

} // namespace vellora
