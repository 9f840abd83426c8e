#pragma once
#include "engine/Event.h"
#include "engine/input/GestureGate.h"
#include "engine/scene/Component.h"

namespace vellora::engine {

class Camera;

// The pinch part of the touch camera controller, on the camera's object: two
// fingers (or the mouse wheel) zoom the orthographic size toward a target,
// eased by `damping`, inside [lowerBound, upperBound] while `clamp` is on.
//
// After every frame's updates (LateUpdate) it clamps the target, applies the
// pinch when `fingerActive` (and the gesture did not start over the
// interface), eases the zoom toward the target, writes it into the camera and
// raises OnZoomChanged, so the notification comes once per frame while the
// part is enabled.
class PinchZoom : public Component {
public:
    float zoomTarget = 5.0f; // orthographic size
    // How fast the zoom follows the target: the share of the way per second.
    float damping = 8.0f;
    bool clamp = true;
    float lowerBound = 5.0f;
    float upperBound = 20.0f;
    bool fingerActive = true;

    static inline Event<> OnZoomChanged;

    float currentZoom() const { return current_; }
    // Target, zoom and camera at z at once, and OnZoomChanged.
    void SetInstantZoom(float z);

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    Camera* camera() const;
    float ClampToBounds(float z) const;

    float current_ = 5.0f;
    GestureGate gate_;
};

} // namespace vellora::engine
