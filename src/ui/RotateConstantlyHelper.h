#pragma once
#include "engine/scene/Component.h"

namespace vellora {

// Spins its object about the axis out of the screen by a fixed step per
// frame, so the turning rate follows the frame rate.
class RotateConstantlyHelper : public engine::Component {
public:
    // Degrees per frame.
    float speed = 5.0f;
    bool isActive = true;
    bool clockise = false;

protected:
    void Update() override;
};

} // namespace vellora
