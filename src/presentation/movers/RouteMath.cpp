/*
 * Turns a route and a travel time into a speed, a step per frame and the point to head for,
 * without keeping any state.
 */
#include "presentation/movers/RouteMath.h"

#include <cmath>

#include "engine/Mathf.h"

namespace vellora {

float RouteMath::Length(engine::Vec3 from, const std::vector<engine::Vec3>& points) {
    float length = 0.0f;
    for (const engine::Vec3& point : points) {
        length += engine::Vec3::Distance(from, point);
        from = point;
    }
    return length;
}

float RouteMath::Speed(float length, float time) {
    // Written as a negation so that a time that is not a number also ends here.
    if (!(time > 0.0f)) return engine::Mathf::Infinity;
    return length / time;
}

float RouteMath::Step(float speed, float dt) {
    // Infinity times a dt of 0 would not be a number.
    if (std::isinf(speed)) return speed;
    return speed * dt;
}

engine::Vec3 RouteMath::Approached(const std::vector<engine::Vec3>& points, int& index) {
    const int last = static_cast<int>(points.size()) - 1;
    // An index of 4 in a route cut to 3 points becomes 2.
    if (index > last) index = last;
    if (index < 0) index = 0;
    return points[static_cast<size_t>(index)];
}

} // namespace vellora
