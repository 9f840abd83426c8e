/*
 * Walks an object along its waypoints at a speed fixed when the walk is ordered. StartMovingTo
 * fills in the state, and from the next frame on Update clears the walk animation and lets Step
 * turn it on, move, face the next point and detect the arrival. Arrive ends the walk before it
 * runs the action, so the action can order another. Waits are coroutines beside the walk, and only
 * StopRunning ends one.
 */
#include "presentation/movers/WalkerMovementHandler.h"

#include "engine/scene/Transform.h"
#include "engine/time/DelayedCall.h"
#include "engine/time/Time.h"
#include "presentation/movers/RouteMath.h"

namespace vellora {

// A point counts as reached this close, so a route of n points takes about
// its time and at most one point is reached a frame.
static constexpr float ReachedDistance = 0.02f;

void WalkerMovementHandler::StartMovingTo(std::vector<engine::Vec3> route, float time, engine::Action<> onArrived,
                                          Direction_h finalDirection, MovementAnimation animation) {
    destinations = std::move(route);
    final_direction = finalDirection;
    running = true;
    currentDestination = 0;
    // Measures the stored route, so `destinations` has to be replaced before this.
    CalcSpeedByDistance(time);
    movementAnimation = animation;
    arrivedFunction = std::move(onArrived);
    // An Update still to come in this frame is held back by this number, also when the order comes
    // from an arrival action.
    orderedInFrame_ = engine::Time::frameCount();
}

void WalkerMovementHandler::StartMovingTo(engine::Vec3 destination, float time, engine::Action<> onArrived,
                                          Direction_h finalDirection, MovementAnimation animation) {
    StartMovingTo(std::vector<engine::Vec3>{destination}, time, std::move(onArrived), finalDirection, animation);
}

void WalkerMovementHandler::CalcSpeedByDistance(float time) {
    // From where the walker stands, so a walk ordered on the way still
    // arrives on time.
    speed = RouteMath::Speed(RouteMath::Length(transform()->position(), destinations), time);
}

void WalkerMovementHandler::StartWaiting(float delay, engine::Action<> action) {
    // An earlier wait that is still pending runs on, but its handle is overwritten and StopRunning
    // no longer reaches it.
    pendingWait_ = StartCoroutine(CallActionIn(delay, std::move(action)));
}

engine::Routine WalkerMovementHandler::CallActionIn(float delay, engine::Action<> action) {
    return engine::CallAfterSeconds(delay, std::move(action));
}

void WalkerMovementHandler::StopMoving() {
    // The arrival action is not run, and a pending wait goes on.
    running = false;
    Turn(final_direction);
    SetMovementAnimationActive(false);
}

void WalkerMovementHandler::StopRunning() {
    SetMovementAnimationActive(false);
    running = false;
    if (pendingWait_) StopCoroutine(pendingWait_);
    pendingWait_ = {};
}

void WalkerMovementHandler::Turn(Direction_h direction) {
    if (direction == Direction_h::left) FaceTowards(-1);
    else if (direction == Direction_h::right) FaceTowards(1);
}

engine::Vec3 WalkerMovementHandler::GetPosition() const {
    if (positionPointForLayerHandling) return positionPointForLayerHandling->transform()->position();
    return transform()->position();
}

void WalkerMovementHandler::Update() {
    // Cleared first in each frame, so the animation ends by itself once `running` is false,
    // whoever cleared it.
    SetMovementAnimationActive(false);
    if (running && engine::Time::frameCount() != orderedInFrame_) Step();
}

void WalkerMovementHandler::Step() {
    SetMovementAnimationActive(true);
    if (destinations.empty()) {
        Arrive();
        return;
    }
    const engine::Vec3 target = RouteMath::Approached(destinations, currentDestination);
    const engine::Vec3 position =
        engine::Vec3::MoveTowards(transform()->position(), target, RouteMath::Step(speed, engine::Time::deltaTime()));
    transform()->SetPosition(position);
    if (engine::Vec3::Distance(position, target) < ReachedDistance) {
        if (currentDestination == static_cast<int>(destinations.size()) - 1) {
            Arrive();
            return;
        }
        ++currentDestination;
    }
    // After a reached point the index is already the next one, so the walker turns at the corner
    // itself. At x = 3 with the next point at x = 1 it faces left; an equal x faces right.
    FaceTowards(position.x > destinations[static_cast<size_t>(currentDestination)].x ? -1 : 1);
}

void WalkerMovementHandler::Arrive() {
    // Cleared before the action runs, or a walk ordered by the action would be stopped again.
    running = false;
    Turn(final_direction);
    // Otherwise the animation plays until the next Update, which keeps it going if the action
    // orders another walk.
    if (StillOnArrival()) SetMovementAnimationActive(false);
    // A copy: the action may order the next walk, which replaces the stored one.
    const engine::Action<> action = arrivedFunction;
    action();
}

} // namespace vellora
