#pragma once
#include "engine/Event.h"
#include "engine/scene/Component.h"
#include "engine/Vec3.h"

namespace vellora {

// Glides the camera it sits on to a target, critically damped, stopping at
// the edges of the view constraint by the stop rules of the glide. Every glide
// start and jump raises OnCameraPositionChangeTriggered, which clears the
// reached-edge flags, so a new glide is not stopped by the last one's edge.
class CameraPositionHelper : public engine::Component {
public:
    static inline engine::Event<> OnCameraPositionChangeTriggered;

    float smoothTime = 0.25f; // seconds
    bool isMoving = false;
    bool isZooming = false;
    engine::Vec3 target;
    engine::Vec3 velocity;
    bool stopXMovementBorderReached = false;
    bool stopYMovementBorderReached = false;
    bool stopMovementWhenXTargetReached = false;
    bool stopMovementWhenYTargetReached = false;

    void MoveCameraTo(engine::Vec3 newTarget);
    void MoveCameraTo(engine::Vec3 newTarget, bool stopWhenXBorderReached, bool stopWhenYBorderReached);
    void MoveCameraOnY(engine::Vec3 newTarget);
    void MoveCameraOnX(engine::Vec3 newTarget);
    // At (x, y, -20) at once; ends a glide.
    void SetInstantPosition(engine::Vec3 at);
    void ResetValues();
    bool XTargetReached() const;
    bool YTargetReached() const;

protected:
    void Update() override;
};

} // namespace vellora
