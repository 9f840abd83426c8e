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
class CharacterHandler;
class CharacterRig;

// Walks a character along waypoints so that it arrives after the time its
// station gives, whatever the route's length: the speed is the route's
// length from where the character stands, over the time. While it moves the
// run or walk animation plays and it faces its next point; on arrival it
// takes its final facing and runs the arrival action. Labels and icons in
// `notFlippingPanels` are counter-mirrored so that they read in both facings.
//
//   movement->StartMovingTo(path->GetWalkingToPath(false), 4.0f, Bind(this, &Walker::Arrived),
//                           Direction_h::left, CharacterMovementHandler::MovementAnimation::walking);
class CharacterMovementHandler : public engine::Component {
public:
    using Direction_h = PellickExtensions::Direction_h;
    enum class MovementAnimation { running = 0, walking = 1 };

    // The rig: its animator gets the bools "Ready", "Run" and "Walk".
    engine::Ref<CharacterRig> character;
    // The handler on the same object, found when the object starts.
    engine::Ref<vellora::CharacterHandler> characterHandler;
    engine::Action<> arrivedFunction;
    // The character's feet: its position for the draw order.
    engine::Ref<engine::GameObject> positionPointForLayerHandling;
    // Taken on arrival; none keeps the facing of the last step.
    Direction_h final_direction = Direction_h::none;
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
    // The speed that crosses the route from the character's position in `time`.
    void CalcSpeedByDistance(float time);

    // Runs the action after the delay, independently of walking; the latest
    // wait is remembered so that StopRunning can cancel it.
    void StartWaiting(float delay, engine::Action<> action);
    static engine::Routine CallActionIn(float delay, engine::Action<> action);

    // Stops and takes the final facing.
    void StopMoving();
    // Stops walking and the remembered wait (its action never runs).
    void StopRunning();

    // left / right mirror the character (and counter-mirror the panels);
    // none changes nothing.
    void Turn(Direction_h direction);
    // By the sign of i: -1 faces left, +1 right; 0 changes nothing.
    void Turn(int i);
    // The panels get local scale (i, 1, 1).
    void FlipPanels(int i);

    // The feet point in the world (the object's position without one).
    engine::Vec3 GetPosition() const;
    // The walk or run bool on, or both off.
    void SetMovementAnimationActive(bool active);

    bool waitPending() const { return IsRunning(pendingWait_); }

protected:
    void Start() override;
    void Update() override;

private:
    void Step();
    void Arrive();

    engine::RoutineHandle pendingWait_;
    // The frame of the last StartMovingTo: the walk begins in the next one.
    int64_t orderedInFrame_ = -1;
    // The animator's version right after this handler last set both movement
    // bools false: while it holds, they are false still.
    uint64_t stillAt_ = UINT64_MAX;
};

} // namespace vellora
