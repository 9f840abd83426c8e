#pragma once
#include <vector>

#include "presentation/movers/BasicMovementHandler.h"

namespace vellora {

// Moves a ship (delivery ships, carrier boats, the export ship) over its
// points in exactly the time its view is given, at constant speed or along
// an acceleration curve, and runs the waits of the ship's states.
//
//   mover->StartMovingTo(route, 4.5f, Bind(this, &ShipView::Arrived), false);
//   mover->StartMovingTo(berth, 2.0f, easeIn, Bind(this, &ShipView::Docked));
//   mover->StartWaiting(unloadTime, Bind(this, &ShipView::Unloaded));
//
// Its template is built by content/stations/DeliveryPrefabs.cpp and content/stations/StationPrefabs.cpp.
class BasicShipMovementHandler : public BasicMovementHandler {
public:
    BasicShipMovementHandler()
        : BasicMovementHandler("[BasicShipMovementHandler]: Trying to set NaN position. Position Skipped.") {}

    engine::Vec3 velocity; // kept for the ship views; no operation reads it

    // Replaces a running move. A time below 0 counts as 0: the ship is at
    // each point in one frame. The callback runs once, after `moving` was
    // cleared, so it may start the next move (which begins next frame).
    void StartMovingTo(std::vector<engine::Vec3> points, float time, engine::Action<> onArrived, bool accelerate);
    void StartMovingTo(engine::Vec3 destination, float time, engine::Action<> onArrived, bool accelerate);
    void StartMovingTo(float x, float y, float time, engine::Action<> onArrived, bool accelerate);
    // Curve mode to one point with this curve.
    void StartMovingTo(engine::Vec3 destination, float time, const engine::AnimationCurve& acceleration,
                       engine::Action<> onArrived);
    void StartMovingTo(float x, float y, float time, const engine::AnimationCurve& acceleration,
                       engine::Action<> onArrived);

    // The callback after the delay, or at once while the ship is hidden (no
    // wait runs on a hidden object). Without a callback nothing happens.
    void StartWaiting(float delay, engine::Action<> onDone);
};

} // namespace vellora
