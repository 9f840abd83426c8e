#pragma once
#include <vector>

#include "engine/Vec3.h"

namespace vellora {

// The one rule of every mover: a route is crossed in the time its station
// gives, whatever its length, so the speed is the length over the time.
class RouteMath {
public:
    RouteMath() = delete;

    // From `from` to the first point, then from point to point.
    static float Length(engine::Vec3 from, const std::vector<engine::Vec3>& points);
    // Length / time. No time (0 or less) is an infinite speed, one point a
    // frame: a negative speed would never arrive, and 0 / 0 would put the
    // mover nowhere.
    static float Speed(float length, float time);
    // How far a mover at that speed goes in a frame of dt seconds; an
    // infinite speed arrives even in a frame without time.
    static float Step(float speed, float dt);
    // The point a mover approaches; `index` is kept within the route, which
    // must have points (the route may have been changed under way).
    static engine::Vec3 Approached(const std::vector<engine::Vec3>& points, int& index);
};

} // namespace vellora
