/*
 * Moves an object each frame towards a goal that may itself move, either straight or along a bent
 * path. A Start call stores the goal, the callback and the arrival flags, and Update then advances
 * the flight until Arrive ends it. Goals are kept as world positions and turned into the parent's
 * units on each frame, so a moving parent or target is followed. The flight state is shared by
 * both kinds of flight, so a new start replaces the one under way.
 */
#include "ui/FlyingObjectAnimation.h"

#include <utility>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Animator.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenSpace.h"

namespace vellora {

void FlyingObjectAnimation::SetSprite(const engine::Sprite* sprite) {
    engine::GameObject* shown = coin.get();
    if (!shown) return;
    // A UI image is tried first, then a world sprite renderer; with neither, nothing changes.
    if (auto* image = shown->GetComponent<engine::Image>()) image->sprite = sprite;
    else if (auto* renderer = shown->GetComponent<engine::SpriteRenderer>()) renderer->sprite = sprite;
}

void FlyingObjectAnimation::SetSprite(const engine::Sprite* sprite, engine::Vec3 scale) {
    SetSprite(sprite);
    if (coin) coin->transform()->SetLocalScale(scale);
}

void FlyingObjectAnimation::StartFlyingLinearly(bool destroyOnArrival, engine::GameObject* target, float startSpeed,
                                                float speedUp, engine::Action<> onArrived) {
    destroy = destroyOnArrival;
    // Arrive reads this flag for both kinds of flight, so one left from an earlier curve must be
    // cleared.
    explode = false;
    destination = target;
    // Taken at once, so that a target destroyed before the first Update still leaves a position to
    // fly to. With a null target the position stored earlier stays the goal.
    if (target)
        destinationPosition =
            engine::ScreenSpace::Convert(engine::ScreenSpace::CentreOf(target), target->transform(), transform());
    baseSpeed = startSpeed;
    acceleration = speedUp;
    reportFinished = std::move(onArrived);
    currentSpeed = baseSpeed;
    linear = true;
    isActive = true;
}

void FlyingObjectAnimation::StartFlyingCurve(engine::GameObject* target, engine::GameObject* reference,
                                             bool destroyOnArrival, bool explodeOnArrival, float speed,
                                             engine::Action<> onArrived) {
    destination = target;
    curveRefPoint = reference;
    BeginCurve(destroyOnArrival, explodeOnArrival, speed, std::move(onArrived));
}

void FlyingObjectAnimation::StartFlyingCurve(engine::Vec3 destinationPos, engine::Vec3 referencePosition,
                                             bool destroyOnArrival, bool explodeOnArrival, float speed,
                                             engine::Action<> onArrived) {
    // Must be empty, or Destination would overwrite the given position with that of an earlier
    // target. The reference object is cleared for the same reason.
    destination = nullptr;
    destinationPosition = destinationPos;
    curveRefPoint = nullptr;
    curveRefPosition = referencePosition;
    BeginCurve(destroyOnArrival, explodeOnArrival, speed, std::move(onArrived));
}

void FlyingObjectAnimation::StartFlyingCurve(engine::GameObject* target, engine::Vec3 referencePosition,
                                             bool destroyOnArrival, bool explodeOnArrival, float speed,
                                             engine::Action<> onArrived) {
    destination = target;
    curveRefPoint = nullptr;
    curveRefPosition = referencePosition;
    BeginCurve(destroyOnArrival, explodeOnArrival, speed, std::move(onArrived));
}

// The callers set destination and reference first, since both are read here.
void FlyingObjectAnimation::BeginCurve(bool destroyOnArrival, bool explodeOnArrival, float speed,
                                       engine::Action<> onArrived) {
    count = 0.0f;
    linear = false;
    isActive = true;
    engine::Vec3 local = transform()->localPosition();
    // InParent flattens the goal to z 0 as well, so the whole curve lies in one plane of the
    // parent.
    local.z = 0.0f;
    transform()->SetLocalPosition(local);
    // The objects' last positions, should they go on the way.
    Destination();
    Reference();
    // Kept in the parent's units, like the results of Destination and Reference, so that Update
    // can blend the three.
    initPosition = local;
    curveSpeed = speed;
    destroy = destroyOnArrival;
    explode = explodeOnArrival;
    reportFinished = std::move(onArrived);
}

void FlyingObjectAnimation::Kill(float delay) {
    Invoke([this] { InstantKill(); }, delay);
}

void FlyingObjectAnimation::InstantKill() { engine::Object::Destroy(gameObject()); }

engine::Vec3 FlyingObjectAnimation::InParent(engine::Vec3 world) const {
    const engine::Transform* parent = transform()->parent();
    engine::ScreenSpace::Settle(parent);
    // An object without a parent has the world as its parent space, so the position is used as it
    // is.
    engine::Vec3 local = parent ? parent->InverseTransformPoint(world) : world;
    local.z = 0.0f;
    return local;
}

engine::Vec3 FlyingObjectAnimation::Destination() {
    if (engine::GameObject* go = destination.get())
        destinationPosition =
            engine::ScreenSpace::Convert(engine::ScreenSpace::CentreOf(go), go->transform(), transform());
    return InParent(destinationPosition);
}

engine::Vec3 FlyingObjectAnimation::Reference() {
    if (engine::GameObject* go = curveRefPoint.get())
        curveRefPosition =
            engine::ScreenSpace::Convert(engine::ScreenSpace::CentreOf(go), go->transform(), transform());
    return InParent(curveRefPosition);
}

void FlyingObjectAnimation::Update() {
    if (!isActive) return;
    const float dt = engine::Time::deltaTime();
    engine::Transform* t = transform();
    if (linear) {
        // The speed grows before the step. With a speed of 2, an acceleration of 40 and a frame of
        // 0.05 s, it becomes 4 and the object moves up to 0.2 units.
        if (acceleration > 0.0f) currentSpeed += acceleration * dt;
        engine::Vec3 goal = Destination();
        // A straight flight keeps its own depth; a difference in z would otherwise count in the
        // arrival distance.
        goal.z = t->localPosition().z;
        const engine::Vec3 at = engine::Vec3::MoveTowards(t->localPosition(), goal, currentSpeed * dt);
        t->SetLocalPosition(at);
        if (engine::Vec3::Distance(at, goal) < kArriveDistance) {
            Arrive();
            // Raised after the callback and a possible destroy. The event is static, so raising it
            // needs nothing from this object.
            OnCoinArrivedAtTop.Raise();
        }
        return;
    }
    count += curveSpeed * dt;
    const engine::Vec3 goal = Destination();
    const engine::Vec3 reference = Reference();
    // Two moving points are blended by the same progress. From (0,0) by reference (0,10) to
    // (10,10), a count of 0.5 gives a = (0,3.5), b = (5,10) and the position (2.5,6.75). At count
    // 1 the position is b, which is then the goal, so the factor 0.7 changes the bend but not the
    // end. A curve speed of 2 gets there in half a second.
    const engine::Vec3 a = engine::Vec3::Lerp(initPosition, reference, 0.7f * count);
    const engine::Vec3 b = engine::Vec3::Lerp(reference, goal, count);
    const engine::Vec3 at = engine::Vec3::Lerp(a, b, count);
    t->SetLocalPosition(at);
    if (engine::Vec3::Distance(at, goal) < kArriveDistance) Arrive();
}

void FlyingObjectAnimation::Arrive() {
    // Cleared before the callback, so that a flight started from it stays active.
    isActive = false;
    // Once, and forgotten before it runs: it may start another flight.
    engine::Action<> done = std::move(reportFinished);
    reportFinished = {};
    done();
    if (!destroy) return;
    if (explode) {
        if (explosion) explosion->SetTrigger("start");
        // The object has to outlive the trigger for the explosion to be seen. The wait is the same
        // when no animator is set.
        Kill(kExplosionTime);
    } else {
        InstantKill();
    }
}

} // namespace vellora
