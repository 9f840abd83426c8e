#pragma once
#include <cstdint>
#include <vector>

#include "core/Direction_h.h"
#include "engine/Action.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/time/Routine.h"
#include "engine/Vec3.h"

namespace vellora {

// What the walkers (characters and animals) share: a walk along waypoints
// that arrives after the time its station gives, whatever the route's
// length: the speed is the route's length from where the walker stands, over
// the time. While it moves its walk plays and it faces its next point; on
// arrival it takes its final facing and runs the arrival action. How a walker
// plays its walk and mirrors itself is its own.
class WalkerMovementHandler : public engine::Component {
public:
    using Direction_h = PellickExtensions::Direction_h;
    enum class MovementAnimation { running = 0, walking = 1 };

    engine::Action<> arrivedFunction;
    // The feet: its position for the draw order.
    engine::Ref<engine::GameObject> positionPointForLayerHandling;
    // Taken on arrival; none keeps the facing of the last step.
    Direction_h final_direction = Direction_h::none;
    // Labels and icons counter-mirrored so that they read in both facings.
    std::vector<engine::Ref<engine::GameObject>> notFlippingPanels;
    MovementAnimation movementAnimation = MovementAnimation::running;
    float speed = 1.0f; // world units per second
    int currentDestination = 0;
    std::vector<engine::Vec3> destinations;
    bool running = false;

    // Walks the route in `time` seconds from the next frame on, replacing a
    // walk under way and its arrival action. An empty route arrives in the
    // next frame.
    void StartMovingTo(std::vector<engine::Vec3> route, float time, engine::Action<> onArrived,
                       Direction_h finalDirection, MovementAnimation animation);
    void StartMovingTo(engine::Vec3 destination, float time, engine::Action<> onArrived, Direction_h finalDirection,
                       MovementAnimation animation);
    // The speed that crosses the route from the walker's position in `time`.
    void CalcSpeedByDistance(float time);

    // Runs the action after the delay, independently of walking; the latest
    // wait is remembered so that StopRunning can cancel it.
    void StartWaiting(float delay, engine::Action<> action);
    static engine::Routine CallActionIn(float delay, engine::Action<> action);

    // Stops and takes the final facing.
    void StopMoving();
    // Stops walking and the remembered wait (its action never runs).
    void StopRunning();

    // Faces left or right; none changes nothing.
    void Turn(Direction_h direction);

    // The feet point in the world (the object's position without one).
    engine::Vec3 GetPosition() const;
    // The walk on, or off.
    virtual void SetMovementAnimationActive(bool active) = 0;

    bool waitPending() const { return IsRunning(pendingWait_); }

protected:
    void Update() override;

    // Faces the way of travel: -1 to the left, +1 to the right.
    virtual void FaceTowards(int sign) = 0;
    // Whether the walk stops playing in the frame of the arrival already.
    virtual bool StillOnArrival() const { return false; }

private:
    void Step();
    void Arrive();

    engine::RoutineHandle pendingWait_;
    // The frame of the last StartMovingTo: the walk begins in the next one.
    int64_t orderedInFrame_ = -1;
};

} // namespace vellora
