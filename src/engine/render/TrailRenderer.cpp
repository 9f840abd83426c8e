/*
 * Drops expired trail points and records new ones; points are appended with the current time, so
 * the expired ones sit at the front.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/time/Time.h"
#include "engine/scene/Transform.h"

namespace vellora::engine {

float TrailRenderer::GetAge(int index) const {
    return static_cast<float>(Time::time() - points_[static_cast<size_t>(index)].time);
}

void TrailRenderer::LateUpdate() {
    const double now = Time::time();
    size_t old = 0;
    while (old < points_.size() && now - points_[old].time >= time) ++old;
    if (old > 0) points_.erase(points_.begin(), points_.begin() + static_cast<std::ptrdiff_t>(old));
    // Tested after the expiry, so a trail that stopped emitting still dies out.
    if (!emitting) return;
    const Vec3 p = transform()->position();
    if (points_.empty() || Vec3::Distance(points_.back().position, p) >= minVertexDistance) points_.push_back({p, now});
}

} // namespace vellora::engine
