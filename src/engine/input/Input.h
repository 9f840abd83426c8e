#pragma once
#include <vector>

#include "engine/input/Touch.h"

namespace vellora::engine {

// What the pointers do in this frame (updated in the pointer phase, before
// Start and Update). Screen pixels, origin bottom left. Fingers are touches;
// the mouse is a pointer but never a touch.
//
// Camera gestures, the same on phones and desktop:
//   pinchRatio()  the zoom of this frame: > 1 when two fingers spread or the
//                 wheel turns away from the user (divide an orthographic size
//                 by it to zoom in); 1 without a pinch
//   panDelta()    how far one finger (or the mouse with its left button
//                 held) moved the screen in this frame
class Input {
public:
    static int touchCount();
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();

    static bool mousePresent();
    static Vec2 mousePosition();
    // Buttons: 0 left, 1 right, 2 middle.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // Wheel steps in this frame, positive away from the user.
    static float mouseScrollDelta();

    static float pinchRatio();
    static Vec2 panDelta();
    static bool isPanning();
};

} // namespace vellora::engine
