/*
 * Stores the orders for a move and leaves the travel to the base class, whose Update reads these
 * fields, steps the ship and calls the stored action on arrival. The overloads for one point, for
 * x and y and for a curve all end in the route version, which resets the progress and computes the
 * speed. Waits run beside this and share none of the movement state.
 */
#include "presentation/movers/BasicShipMovementHandler.h"

#include "engine/scene/GameObject.h"
#include "engine/time/DelayedCall.h"
#include "engine/scene/Transform.h"
#include "presentation/movers/RouteMath.h"

namespace vellora {

void BasicShipMovementHandler::StartMovingTo(std::vector<engine::Vec3> points, float time, engine::Action<> onArrived,
                                             bool accelerate) {
    useAcceleration = accelerate;
    movementProgress = 0.0f;
    startPosition = transform()->position();
    destinations = std::move(points);
    moving = true;
    currentDestination = 0;
    // Needs the start and the route stored above: from (0, 0) over (3, 0) to (3, 4) is 7 units, so
    // 3.5 seconds give a speed of 2.
    speed = RouteMath::Speed(RouteMath::Length(startPosition, destinations), time);
    arrivedFunction = std::move(onArrived);
}

void BasicShipMovementHandler::StartMovingTo(engine::Vec3 destination, float time, engine::Action<> onArrived,
                                             bool accelerate) {
    StartMovingTo(std::vector<engine::Vec3>{destination}, time, std::move(onArrived), accelerate);
}

void BasicShipMovementHandler::StartMovingTo(float x, float y, float time, engine::Action<> onArrived,
                                             bool accelerate) {
    StartMovingTo(engine::Vec3{x, y, 0.0f}, time, std::move(onArrived), accelerate);
}

void BasicShipMovementHandler::StartMovingTo(engine::Vec3 destination, float time,
                                             const engine::AnimationCurve& acceleration, engine::Action<> onArrived) {
    // The curve stays stored, so a later move with `accelerate` set and no curve of its own
    // follows it too.
    accelerationCurve = acceleration;
    StartMovingTo(destination, time, std::move(onArrived), true);
}

void BasicShipMovementHandler::StartMovingTo(float x, float y, float time, const engine::AnimationCurve& acceleration,
                                             engine::Action<> onArrived) {
    StartMovingTo(engine::Vec3{x, y, 0.0f}, time, acceleration, std::move(onArrived));
}

void BasicShipMovementHandler::StartWaiting(float delay, engine::Action<> onDone) {
    if (!onDone) return;
    // A hidden ship runs the callback inside this call, before the caller's next statement.
    if (gameObject()->activeInHierarchy()) StartCoroutine(engine::CallAfterSeconds(delay, std::move(onDone)));
    else onDone();
}

} // namespace vellora
