/*
 * Moves a character from point to point and keeps its facing, its counter-mirrored panels and its
 * animator bools in step with that. StartMovingTo only records the order; Update runs Step from
 * the next frame on, and Step ends in Arrive, which runs the arrival action. That action may order
 * the next walk, so walks can be chained. Waits are coroutines beside the walk, and StopRunning is
 * the call that ends both.
 */
#include "presentation/CharacterMovementHandler.h"

#include <cmath>

#include "engine/scene/Animator.h"
#include "engine/time/DelayedCall.h"
#include "engine/time/Time.h"
#include "engine/scene/Transform.h"
#include "presentation/CharacterHandler.h"
#include "presentation/CharacterRig.h"
#include "presentation/RouteMath.h"

namespace vellora {

// A point counts as reached this close, so a route of n points takes about
// its time and at most one point is reached a frame.
static constexpr float ReachedDistance = 0.02f;

void CharacterMovementHandler::StartMovingTo(std::vector<engine::Vec3> route, float time, engine::Action<> onArrived,
                                             Direction_h finalDirection, MovementAnimation animation) {
    destinations = std::move(route);
    final_direction = finalDirection;
    running = true;
    currentDestination = 0;
    // Needs destinations filled already, since the speed is worked out from the stored route: 6
    // units in 3 seconds give 2 units per second.
    CalcSpeedByDistance(time);
    movementAnimation = animation;
    arrivedFunction = std::move(onArrived);
    orderedInFrame_ = engine::Time::frameCount();
}

void CharacterMovementHandler::StartMovingTo(engine::Vec3 destination, float time, engine::Action<> onArrived,
                                             Direction_h finalDirection, MovementAnimation animation) {
    StartMovingTo(std::vector<engine::Vec3>{destination}, time, std::move(onArrived), finalDirection, animation);
}

void CharacterMovementHandler::CalcSpeedByDistance(float time) {
    // From where the character stands, so a walk ordered on the way still
    // arrives on time.
    speed = RouteMath::Speed(RouteMath::Length(transform()->position(), destinations), time);
}

void CharacterMovementHandler::StartWaiting(float delay, engine::Action<> action) {
    // A second call overwrites the handle; the earlier wait runs on and can no longer be cancelled
    // through it.
    pendingWait_ = StartCoroutine(CallActionIn(delay, std::move(action)));
}

engine::Routine CharacterMovementHandler::CallActionIn(float delay, engine::Action<> action) {
    return engine::CallAfterSeconds(delay, std::move(action));
}

void CharacterMovementHandler::StopMoving() {
    // The arrival action is not run and a pending wait continues.
    running = false;
    Turn(final_direction);
    SetMovementAnimationActive(false);
}

void CharacterMovementHandler::StopRunning() {
    // The facing stays as it is, unlike in StopMoving.
    SetMovementAnimationActive(false);
    running = false;
    if (pendingWait_) StopCoroutine(pendingWait_);
    pendingWait_ = {};
}

void CharacterMovementHandler::Turn(Direction_h direction) {
    if (direction == Direction_h::left) Turn(-1);
    else if (direction == Direction_h::right) Turn(1);
}

void CharacterMovementHandler::Turn(int i) {
    // 0 would squash the character to nothing and lose its size for good.
    if (i == 0) return;
    const int sign = i < 0 ? -1 : 1;
    engine::Vec3 scale = transform()->localScale();
    // Only the sign changes, so a character scaled to 0.8 switches between 0.8 and -0.8 however
    // often it turns.
    scale.x = std::fabs(scale.x) * static_cast<float>(sign);
    transform()->SetLocalScale(scale);
    FlipPanels(sign);
}

void CharacterMovementHandler::FlipPanels(int i) {
    // A parent mirrored by -1 and a panel mirrored by -1 cancel out, so the text reads normally.
    // The panel's own scale is overwritten, so a size other than 1 is not kept.
    for (const engine::Ref<engine::GameObject>& panel : notFlippingPanels)
        if (panel) panel->transform()->SetLocalScale({static_cast<float>(i), 1.0f, 1.0f});
}

engine::Vec3 CharacterMovementHandler::GetPosition() const {
    if (positionPointForLayerHandling) return positionPointForLayerHandling->transform()->position();
    return transform()->position();
}

void CharacterMovementHandler::SetMovementAnimationActive(bool active) {
    engine::Animator* animator = character ? character->animator.get() : nullptr;
    if (!animator) return;
    // Set every frame of every walker: hashed once.
    static constexpr engine::Animator::ParameterName kRun{CharacterRig::Run}, kWalk{CharacterRig::Walk};
    if (active) {
        // Sets one bool and leaves the other alone. Update clears both before each step, so a
        // change from running to walking under way doesn't leave both on.
        animator->SetBool(movementAnimation == MovementAnimation::walking ? kWalk : kRun, true);
        return;
    }
    // Nothing has touched the parameters since both were cleared, so a standing character skips
    // the two writes.
    if (animator->parametersVersion() == stillAt_) return;
    animator->SetBool(kRun, false);
    animator->SetBool(kWalk, false);
    // Read after the writes, so that the stored version already includes them.
    stillAt_ = animator->parametersVersion();
}

void CharacterMovementHandler::Start() {
    characterHandler = GetComponent<CharacterHandler>();
    if (character && character->animator) character->animator->SetBool(CharacterRig::Ready, false);
}

void CharacterMovementHandler::Update() {
    // Comes before Step, which turns the bool of the current movement on again.
    SetMovementAnimationActive(false);
    if (running && engine::Time::frameCount() != orderedInFrame_) Step();
}

void CharacterMovementHandler::Step() {
    SetMovementAnimationActive(true);
    if (destinations.empty()) {
        Arrive();
        return;
    }
    const engine::Vec3 target = RouteMath::Approached(destinations, currentDestination);
    const engine::Vec3 position =
        engine::Vec3::MoveTowards(transform()->position(), target, RouteMath::Step(speed, engine::Time::deltaTime()));
    transform()->SetPosition(position);
    // The position isn't snapped to the target, so a walk can end just under 0.02 away from it.
    if (engine::Vec3::Distance(position, target) < ReachedDistance) {
        if (currentDestination == static_cast<int>(destinations.size()) - 1) {
            Arrive();
            return;
        }
        ++currentDestination;
    }
    // currentDestination may just have advanced, so this faces the point ahead. With equal x, as
    // on a vertical stretch, the character faces right.
    Turn(position.x > destinations[static_cast<size_t>(currentDestination)].x ? -1 : 1);
}

void CharacterMovementHandler::Arrive() {
    // Cleared before the action runs; clearing it afterwards would cancel a walk the action has
    // just ordered. The movement bool is still on here and is cleared by the next Update.
    running = false;
    Turn(final_direction);
    // A copy: the action may order the next walk, which replaces the stored one.
    const engine::Action<> action = arrivedFunction;
    action();
}

} // namespace vellora
