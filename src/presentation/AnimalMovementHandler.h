#pragma once
#include <vector>

#include "core/Direction_h.h"
#include "engine/Action.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/time/Routine.h"
#include "engine/Vec3.h"

namespace vellora {
class CreatureRig;

// The animals' twin of the character walk: a route in exactly its time,
// the creature rig walking while it moves and standing otherwise. Animals
// are drawn facing left, so their mirroring is the characters' reversed,
// and nothing on them is counter-flipped.
//
//   animal->movement->StartMovingTo(point, 15.0f, Bind(this, &CompanionUI::Arrived),
//                                   Direction_h::none, AnimalMovementHandler::MovementAnimation::running);
class AnimalMovementHandler : public engine::Component {
public:
    using Direction_h = PellickExtensions::Direction_h;
    enum class MovementAnimation { running = 0, walking = 1 };

    engine::Action<> arrivedFunction;
    // The feet: its position for the draw order.
    engine::Ref<engine::GameObject> positionPointForLayerHandling;
    Direction_h final_direction = Direction_h::none;
    // Kept for the twin's shape; animals counter-flip nothing.
    std::vector<engine::Ref<engine::GameObject>> notFlippingPanels;
    MovementAnimation movementAnimation = MovementAnimation::running; // stored, not read
    float speed = 1.0f;
    int currentDestination = 0;
    std::vector<engine::Vec3> destinations;
    bool running = false;

    // The rig on the same object.
    CreatureRig* animal() const;

    // Walks the route in `time` seconds from the next frame on, replacing a
    // walk under way. An empty route arrives in the next frame.
    void StartMovingTo(std::vector<engine::Vec3> route, float time, engine::Action<> onArrived,
                       Direction_h finalDirection, MovementAnimation animation);
    void StartMovingTo(engine::Vec3 destination, float time, engine::Action<> onArrived, Direction_h finalDirection,
                       MovementAnimation animation);
    void StartWaiting(float delay, engine::Action<> action);
    static engine::Routine CallActionIn(float delay, engine::Action<> action);
    void StopMoving();
    // Stops walking and the remembered wait (its action never runs).
    void StopRunning();
    // right mirrors the animal (x scale negative), left shows it as drawn.
    void Turn(Direction_h direction);
    engine::Vec3 GetPosition() const;
    // Walk on, or Idle.
    void SetMovementAnimationActive(bool active);

protected:
    void Update() override;

private:
    void Step();
    void Arrive();
    void Face(float sign);

    engine::RoutineHandle pendingWait_;
    int64_t orderedInFrame_ = -1;
};

} // namespace vellora
