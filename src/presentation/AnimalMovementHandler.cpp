/*
 * Moves an animal along a list of points and switches its rig between Walk and Idle. StartMovingTo
 * stores the route, speed, final facing and arrival action; from the next frame on, Update calls
 * Step, which advances towards the current point and hands over to Arrive after the last one. The
 * fields running, destinations and currentDestination carry the walk from frame to frame. Timed
 * waits run as a separate coroutine that walking doesn't touch.
 */
#include "presentation/AnimalMovementHandler.h"

#include <cmath>

#include "engine/scene/Transform.h"
#include "engine/time/DelayedCall.h"
#include "engine/time/Time.h"
#include "presentation/CreatureRig.h"
#include "presentation/RouteMath.h"

namespace vellora {

// The characters' arrival distance: at most one point is reached a frame.
static constexpr float ReachedDistance = 0.02f;

CreatureRig* AnimalMovementHandler::animal() const { return GetComponent<CreatureRig>(); }

void AnimalMovementHandler::StartMovingTo(std::vector<engine::Vec3> route, float time, engine::Action<> onArrived,
                                          Direction_h finalDirection, MovementAnimation animation) {
    destinations = std::move(route);
    final_direction = finalDirection;
    running = true;
    currentDestination = 0;
    speed = RouteMath::Speed(RouteMath::Length(transform()->position(), destinations), time);
    movementAnimation = animation;
    arrivedFunction = std::move(onArrived);
    orderedInFrame_ = engine::Time::frameCount();
}

void AnimalMovementHandler::StartMovingTo(engine::Vec3 destination, float time, engine::Action<> onArrived,
                                          Direction_h finalDirection, MovementAnimation animation) {
    StartMovingTo(std::vector<engine::Vec3>{destination}, time, std::move(onArrived), finalDirection, animation);
}

void AnimalMovementHandler::StartWaiting(float delay, engine::Action<> action) {
    pendingWait_ = StartCoroutine(CallActionIn(delay, std::move(action)));
}

engine::Routine AnimalMovementHandler::CallActionIn(float delay, engine::Action<> action) {
    return engine::CallAfterSeconds(delay, std::move(action));
}

// Ends the walk without running the arrival action; a pending wait goes on.
void AnimalMovementHandler::StopMoving() {
    running = false;
    Turn(final_direction);
    SetMovementAnimationActive(false);
}

// Unlike StopMoving, leaves the facing as it is.
void AnimalMovementHandler::StopRunning() {
    SetMovementAnimationActive(false);
    running = false;
    if (pendingWait_) StopCoroutine(pendingWait_);
    pendingWait_ = {};
}

void AnimalMovementHandler::Turn(Direction_h direction) {
    if (direction == Direction_h::right) Face(-1.0f);
    else if (direction == Direction_h::left) Face(1.0f);
}

void AnimalMovementHandler::Face(float sign) {
    engine::Vec3 scale = transform()->localScale();
    // The absolute value drops the old mirroring and keeps the size: from x = -0.8, sign 1 gives
    // 0.8 and sign -1 gives -0.8.
    scale.x = std::fabs(scale.x) * sign;
    transform()->SetLocalScale(scale);
}

engine::Vec3 AnimalMovementHandler::GetPosition() const {
    if (positionPointForLayerHandling) return positionPointForLayerHandling->transform()->position();
    return transform()->position();
}

void AnimalMovementHandler::SetMovementAnimationActive(bool active) {
    if (CreatureRig* rig = animal()) rig->SetState(active ? CreatureRig::State::Walk : CreatureRig::State::Idle);
}

void AnimalMovementHandler::Update() {
    // Idle is the state of a frame without a step; Step sets Walk again within the same Update.
    SetMovementAnimationActive(false);
    if (running && engine::Time::frameCount() != orderedInFrame_) Step();
}

void AnimalMovementHandler::Step() {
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
        // With three points the last index is 2. Ending here keeps currentDestination inside the
        // list for the facing below.
        if (currentDestination == static_cast<int>(destinations.size()) - 1) {
            Arrive();
            return;
        }
        ++currentDestination;
    }
    // Faces the following point as soon as one is reached. At x = 3 with the next point at x = 5
    // the sign is -1, mirrored to the right; equal x gives -1 too.
    Face(position.x > destinations[static_cast<size_t>(currentDestination)].x ? 1.0f : -1.0f);
}

void AnimalMovementHandler::Arrive() {
    running = false;
    Turn(final_direction);
    SetMovementAnimationActive(false);
    // A copy, because the action may call StartMovingTo, which overwrites arrivedFunction. As
    // running was cleared before, a walk ordered by the action stays in force.
    const engine::Action<> action = arrivedFunction;
    action();
}

} // namespace vellora
