#pragma once
#include <cstdint>

namespace vellora::engine {

// What the OS window reports each frame. The engine handles the application
// events itself and hands the pointer events to the input handler.
struct PlatformEvent {
    enum class Type {
        Quit,   // window closed or the OS asked to quit
        Pause,  // app sent to the background
        Resume, // app back in the foreground
        FocusGained,
        FocusLost,
        Resize,      // x, y: new size in pixels
        PointerDown, // x, y in screen pixels (origin top left), id: finger or mouse button
        PointerMove,
        PointerUp,
        PointerCancel,
        Wheel, // value: wheel steps, positive away from the user
    };
    Type type = Type::Quit;
    float x = 0.0f;
    float y = 0.0f;
    int64_t id = 0;
    float value = 0.0f;
    bool isTouch = false;

    bool IsPointer() const { return type >= Type::PointerDown; }
};

} // namespace vellora::engine
