#pragma once
#include "engine/Vec2.h"

namespace vellora::engine {

// One pointer as the event system hands it to handlers: a finger, or the
// mouse's left button (id -1). Positions are screen pixels, origin bottom
// left.
struct PointerEventData {
    static constexpr int kMouseId = -1;

    int pointerId = kMouseId;
    bool isTouch = false;
    Vec2 position;      // now
    Vec2 pressPosition; // where it went down
    Vec2 delta;         // since the last event of this pointer
    bool dragging = false;
};

} // namespace vellora::engine
