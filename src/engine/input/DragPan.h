#pragma once
#include "engine/input/GestureGate.h"
#include "engine/scene/Component.h"
#include "engine/Vec2.h"

namespace vellora::engine {

// The drag part of the touch camera controller, on the camera's object: one
// finger (or the left mouse button) drags the world along under it. A drag
// moves the camera only once it has gone `startDistance` pixels, so a tap
// with a shaking finger leaves the view alone; a drag that starts over the
// interface never pans. Switched on and off as a component.
class DragPan : public Component {
public:
    float startDistance = 10.0f; // pixels

protected:
    void LateUpdate() override;
    void OnDisable() override { travelled_ = {}; }

private:
    GestureGate gate_;
    Vec2 travelled_; // since the press, until the drag started
    bool started_ = false;
};

} // namespace vellora::engine
