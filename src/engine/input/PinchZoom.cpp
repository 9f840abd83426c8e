/*
 * Eases a camera's orthographic size toward a target that a pinch moves. Each LateUpdate starts
 * from the size found in the camera, bounds the target, applies the pinch ratio to it and writes
 * the eased size back.
 */
#include "engine/input/PinchZoom.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"

namespace vellora::engine {

Camera* PinchZoom::camera() const { return GetComponent<Camera>(); }

void PinchZoom::Awake() {
    if (Camera* cam = camera()) current_ = zoomTarget = cam->orthographicSize;
}

float PinchZoom::ClampToBounds(float z) const {
    // std::clamp is undefined for crossed bounds, so those leave z as it is.
    if (!clamp || lowerBound > upperBound) return z;
    return std::clamp(z, lowerBound, upperBound);
}

void PinchZoom::SetInstantZoom(float z) {
    if (!std::isfinite(z)) return;
    zoomTarget = current_ = z;
    if (Camera* cam = camera()) cam->orthographicSize = z;
    OnZoomChanged.Raise();
}

void PinchZoom::LateUpdate() {
    const bool allowed = gate_.Allowed();
    Camera* cam = camera();
    // The camera's size is the zoom: a size set directly is eased from.
    if (cam && std::isfinite(cam->orthographicSize)) current_ = cam->orthographicSize;
    if (!std::isfinite(zoomTarget)) zoomTarget = current_;
    zoomTarget = ClampToBounds(zoomTarget);
    const float ratio = Input::pinchRatio();
    // A spread (ratio above 1) zooms in: a smaller orthographic size.
    if (fingerActive && allowed && ratio != 1.0f && ratio > 0.0f && std::isfinite(ratio))
        zoomTarget = ClampToBounds(zoomTarget / ratio);
    // With damping 8 and a 0.025 s frame the step is 0.2: a zoom of 5 with target 10 goes to 6.
    // The cap at 1 keeps a long frame from overshooting.
    const float step = Mathf::Clamp01(damping * Time::deltaTime());
    current_ += (zoomTarget - current_) * step;
    if (std::fabs(zoomTarget - current_) < 0.001f) current_ = zoomTarget;
    if (cam) cam->orthographicSize = current_;
    OnZoomChanged.Raise();
}

} // namespace vellora::engine
