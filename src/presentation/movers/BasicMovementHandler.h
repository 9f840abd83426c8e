#pragma once
#include <string_view>
#include <vector>

#include "engine/Action.h"
#include "engine/scene/AnimationCurve.h"
#include "engine/scene/Component.h"
#include "engine/Vec3.h"

namespace vellora {

// What ships and drones share: they do not simulate travel, they cross their
// points in the time their station gives (speed = path length / time) and
// call back once on arrival, closer than 0.02 units to the last point.
// Every frame while moving: at constant speed the object steps towards its
// point by at most speed x dt; in curve mode the progress over the whole
// move (from `startPosition`) grows by speed x dt / distance and the curve
// maps it to the fraction of the way. Positions that are not numbers are
// never applied.
class BasicMovementHandler : public engine::Component {
public:
    static constexpr float ArrivedDistance = 0.02f;

    // Progress (0 to 1) to the fraction of the way, in curve mode.
    engine::AnimationCurve accelerationCurve;
    engine::Action<> arrivedFunction;
    float speed = 1.0f; // world units per second
    int currentDestination = 0;
    std::vector<engine::Vec3> destinations;
    bool moving = false;
    bool useAcceleration = false;
    float movementProgress = 0.0f;
    engine::Vec3 startPosition;

    // At once (z = 0 for the x, y form); a running move goes on. A position
    // with a coordinate that is not a number is skipped with a log line.
    void SetPosition(float x, float y) { SetPosition(engine::Vec3{x, y, 0.0f}); }
    void SetPosition(engine::Vec3 position);

protected:
    // `nanLine` names the mover in the line of a skipped position.
    explicit BasicMovementHandler(std::string_view nanLine) : nanLine_(nanLine) {}

    void Update() override;

private:
    void Arrive();

    std::string_view nanLine_;
};

} // namespace vellora
