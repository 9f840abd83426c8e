/*
 * Pushes the camera back so that its view stays inside a scroll plane, and notes on which axes the
 * push was large. Apply works out half the view's size, asks the plane for the centre it allows,
 * and treats the difference as the correction.
 */
#include "engine/input/ViewConstraint.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/ScrollPlane.h"
#include "engine/scene/Transform.h"

namespace vellora::engine {
namespace {
constexpr float kReachedCorrection = 0.1f;

// The flag of one axis after its correction; `narrow` when the plane is
// narrower than the view there.
void Flag(bool& reached, float correction, bool narrow) {
    // On an axis that is not narrow, a correction of 0.1 or less leaves the flag as it was.
    if (narrow) reached = false;
    else if (std::fabs(correction) > kReachedCorrection) reached = true;
}
} // namespace

void ViewConstraint::Apply() {
    if (!plane || !plane->isActiveAndEnabled()) {
        ResetReachedBoundries();
        return;
    }
    const Camera* cam = GetComponent<Camera>();
    if (!cam) return;
    const float h = static_cast<float>(Camera::screenHeight());
    const float aspect = h > 0.0f ? static_cast<float>(Camera::screenWidth()) / h : 1.0f;
    // At 1920 by 1080 and size 5 the half view is about 8.89 by 5, so a limited plane 17 wide is
    // narrower than the view.
    const Vec2 half{cam->orthographicSize * aspect, cam->orthographicSize};
    const Vec3 at = transform()->position();
    const Vec2 centre = at.xy();
    const Vec2 kept = plane->Constrain(centre, half);
    const Vec2 correction = kept - centre;
    if (correction == Vec2{}) {
        ResetReachedBoundries();
        return;
    }
    Flag(reachedMaxX, correction.x, plane->limitX && plane->Right() - plane->Left() < 2.0f * half.x);
    Flag(reachedMaxY, correction.y, plane->limitY && plane->Top() - plane->Bottom() < 2.0f * half.y);
    transform()->SetPosition({kept.x, kept.y, at.z});
}

} // namespace vellora::engine
