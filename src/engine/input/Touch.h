#pragma once
#include "engine/Vec2.h"

namespace vellora::engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen in this frame. Positions in screen pixels,
// origin bottom left.
struct Touch {
    int fingerId = 0;
    Vec2 position;
    Vec2 deltaPosition; // moved since the last frame
    TouchPhase phase = TouchPhase::Began;
};

} // namespace vellora::engine
