#pragma once
#include <cstdint>

#include "engine/scene/Ref.h"
#include "presentation/movers/BasicMovementHandler.h"

namespace vellora {
namespace engine {
class Animator;
}

// Moves an export-order drone to a point in the time its platform gives: it
// rests 0.25 s, flies for the time less 0.5 s, turns idle 0.25 s before it
// arrives and so arrives 0.25 s before the time is over. Its animation
// controller's int "direction" shows the flight: right or left by the
// destination's side (straight up or down counts as left), idle at the end.
//
// Its template is built by content/stations/StationPrefabs.cpp.
class BasicDroneMovementHandler : public BasicMovementHandler {
public:
    enum class AnimatorState : int32_t { idle = 0, right = 10, left = 20 };

    static constexpr float StartDelay = 0.25f;
    // The rest before and the idle before arrival; shorter times are raised
    // to it, since a flight of less than nothing never arrives.
    static constexpr float MinimumTime = 0.5f;

    BasicDroneMovementHandler()
        : BasicMovementHandler("[BasicDroneMovementHandler]: Trying to set NaN position. Position Skipped.") {}

    // The drone's animation controller; its own object's when not set.
    engine::Ref<engine::Animator> animator;

    // A drone still moving heads for the new point at once; a resting one
    // starts after the delay. The waits run on the drone: hidden, it stays.
    void StartMovingTo(engine::Vec3 destination, float time, engine::Action<> onArrived, bool accelerate);
    // The callback after the delay (no wait runs while the drone is hidden).
    // Without a callback nothing happens.
    void StartWaiting(float delay, engine::Action<> onDone);

    void SetAnimation(AnimatorState state);

protected:
    void Awake() override;
};

} // namespace vellora
