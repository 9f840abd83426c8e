/*
 * Sets up a drone's flight for the base class's movement and times its start and its idle
 * animation with delayed calls.
 */
#include "presentation/movers/BasicDroneMovementHandler.h"

#include <algorithm>

#include "engine/scene/Animator.h"
#include "engine/time/DelayedCall.h"
#include "engine/scene/Transform.h"
#include "presentation/movers/RouteMath.h"

namespace vellora {

void BasicDroneMovementHandler::Awake() {
    if (!animator) animator = GetComponent<engine::Animator>();
}

void BasicDroneMovementHandler::StartMovingTo(engine::Vec3 destination, float time, engine::Action<> onArrived,
                                              bool accelerate) {
    useAcceleration = accelerate;
    movementProgress = 0.0f;
    startPosition = transform()->position();
    destinations = {destination};
    currentDestination = 0;
    arrivedFunction = std::move(onArrived);
    SetAnimation(destination.x > startPosition.x ? AnimatorState::right : AnimatorState::left);
    // Both delayed calls count from now. For a time of 2 s the flight lasts 1.5 s: it starts at
    // 0.25, the animation turns idle at 1.5 and the drone arrives at 1.75. A time under 0.5 is
    // raised, so the flight is never negative.
    const float flight = std::max(time, MinimumTime) - MinimumTime;
    speed = RouteMath::Speed(engine::Vec3::Distance(startPosition, destination), flight);
    StartCoroutine(engine::CallAfterSeconds(StartDelay, engine::Action<>(this, [this] { moving = true; })));
    StartCoroutine(
        engine::CallAfterSeconds(flight, engine::Action<>(this, [this] { SetAnimation(AnimatorState::idle); })));
}

void BasicDroneMovementHandler::StartWaiting(float delay, engine::Action<> onDone) {
    if (onDone) StartCoroutine(engine::CallAfterSeconds(delay, std::move(onDone)));
}

void BasicDroneMovementHandler::SetAnimation(AnimatorState state) {
    // The enum's numbers go to the controller as they are, so they must match the values its
    // transitions test.
    if (animator) animator->SetInteger("direction", static_cast<int>(state));
}

} // namespace vellora
