/*
 * Moves the camera object towards a stored target, one damped step per Update for as long as
 * isMoving is set. The Move methods only store the target and its stop rules and raise the event.
 * Update then asks the ViewManager on the same object whether the view has met an edge, and goes
 * on without edge rules when there is none.
 */
#include "presentation/camera/CameraPositionHelper.h"

#include <cmath>

#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "presentation/camera/ViewManager.h"

namespace vellora {
namespace {
constexpr float kCameraZ = -20.0f;
constexpr float kArrived = 0.3f;
constexpr float kTargetReached = 0.1f;
} // namespace

void CameraPositionHelper::MoveCameraTo(engine::Vec3 newTarget) {
    target = newTarget;
    isMoving = true;
    OnCameraPositionChangeTriggered.Raise();
}

void CameraPositionHelper::MoveCameraTo(engine::Vec3 newTarget, bool stopWhenXBorderReached,
                                        bool stopWhenYBorderReached) {
    stopXMovementBorderReached = stopWhenXBorderReached;
    stopYMovementBorderReached = stopWhenYBorderReached;
    MoveCameraTo(newTarget);
}

void CameraPositionHelper::MoveCameraOnY(engine::Vec3 newTarget) {
    // The current x becomes the target's x, so only y glides.
    stopMovementWhenYTargetReached = true;
    stopXMovementBorderReached = true;
    stopYMovementBorderReached = true;
    const engine::Vec3 at = transform()->position();
    MoveCameraTo({at.x, newTarget.y, at.z});
}

void CameraPositionHelper::MoveCameraOnX(engine::Vec3 newTarget) {
    stopYMovementBorderReached = true;
    stopMovementWhenXTargetReached = true;
    const engine::Vec3 at = transform()->position();
    MoveCameraTo({newTarget.x, at.y, at.z});
}

void CameraPositionHelper::SetInstantPosition(engine::Vec3 at) {
    transform()->SetPosition({at.x, at.y, kCameraZ});
    isMoving = false;
    OnCameraPositionChangeTriggered.Raise();
}

void CameraPositionHelper::ResetValues() {
    stopXMovementBorderReached = stopYMovementBorderReached = false;
    stopMovementWhenXTargetReached = stopMovementWhenYTargetReached = false;
}

bool CameraPositionHelper::XTargetReached() const {
    return std::fabs(transform()->position().x - target.x) < kTargetReached;
}

bool CameraPositionHelper::YTargetReached() const {
    return std::fabs(transform()->position().y - target.y) < kTargetReached;
}

void CameraPositionHelper::Update() {
    if (!isMoving) return;
    if (const ViewManager* view = GetComponent<ViewManager>()) {
        // Both edges met, or the requested axis within 0.1 of its target, ends the glide and drops
        // its stop rules.
        if ((view->ReachedMaxX() && view->ReachedMaxY()) || (XTargetReached() && stopMovementWhenXTargetReached) ||
            (YTargetReached() && stopMovementWhenYTargetReached)) {
            isMoving = false;
            ResetValues();
            return;
        }
        const engine::Vec3 at = transform()->position();
        // An axis at its edge takes the current coordinate as its target while the other glides
        // on: at x 8 with target (12, 5), the target becomes (8, 5).
        if (stopXMovementBorderReached && view->ReachedMaxX()) target = {at.x, target.y, kCameraZ};
        if (stopYMovementBorderReached && view->ReachedMaxY()) target = {target.x, at.y, kCameraZ};
    }
    const engine::Vec3 goal{target.x, target.y, kCameraZ};
    const engine::Vec3 next =
        engine::Vec3::SmoothDamp(transform()->position(), goal, velocity, smoothTime, engine::Time::deltaTime());
    transform()->SetPosition(next);
    // Within 0.3 counts as arrived; the camera stays where this step left it and does not snap to
    // the goal.
    if (engine::Vec3::Distance(next, goal) < kArrived) isMoving = false;
}

} // namespace vellora
