#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace vellora::engine {

class ScrollPlane;

// The view constraint of the touch camera controller, on the camera's
// object: after every frame's updates it keeps the view inside one scroll
// plane (or nothing without one), moving the camera by the correction.
// On an axis where the plane is narrower than the view the view centres on
// it and that axis's flag is cleared; a correction over 0.1 world units sets
// the axis's flag; a frame without any correction clears both.
class ViewConstraint : public Component {
public:
    Ref<ScrollPlane> plane;
    bool reachedMaxX = false;
    bool reachedMaxY = false;

    void ResetReachedBoundries() { reachedMaxX = reachedMaxY = false; }
    // The correction now, as the next LateUpdate would do it.
    void Apply();

protected:
    void LateUpdate() override { Apply(); }
};

} // namespace vellora::engine
