#pragma once
#include <functional>

#include "engine/Static.h"

namespace vellora::engine {

// Whether the camera gesture under way may move the camera. It is decided
// once, when the first finger (or the left mouse button) goes down, and for
// every wheel turn, so a drag that starts on a button or a window never pans
// the world beneath, even after it leaves them.
class GestureGate {
public:
    // True when a gesture starting now starts over the interface. Unset, the
    // event system's raycast of the pointer decides.
    static Static<std::function<bool()>> startsOverUI;

    // Call once per frame, after the input of the frame is known.
    bool Allowed();

private:
    bool held_ = false;
    bool allowed_ = true;
};

} // namespace vellora::engine
