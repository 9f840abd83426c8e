#pragma once
#include <array>
#include <vector>

#include "engine/platform/PlatformEvent.h"
#include "engine/input/Touch.h"

namespace vellora::engine {

// The pointer state of one frame, built from the window's events: the
// fingers with their phases, the mouse (which is not a touch), the wheel, and
// the camera gestures: a pinch (two fingers, or the wheel on desktop) and a
// one-finger pan (or a drag with the left mouse button). The event system
// owns it; read it through Input.
class InputState {
public:
    // Ended and canceled touches go, moved ones become stationary.
    void BeginFrame();
    // One event; `screenHeight` turns the window's top-left origin into ours.
    void Apply(const PlatformEvent& e, float screenHeight);
    // Works out the gestures of the frame.
    void EndFrame();

    static Vec2 ToScreen(const PlatformEvent& e, float screenHeight) { return {e.x, screenHeight - e.y}; }

    std::vector<Touch> touches;
    Vec2 mousePosition;
    bool mouseSeen = false;
    std::array<bool, 3> mouseHeld{};
    std::array<bool, 3> mouseDown{};
    std::array<bool, 3> mouseUp{};
    float wheel = 0.0f;
    // Gestures.
    float pinchRatio = 1.0f; // above 1: spread, zoom in
    Vec2 panDelta;
    bool panning = false;

    // A mouse-wheel step zooms by this factor.
    static constexpr float kWheelZoomStep = 1.1f;

private:
    Touch* Find(int fingerId);
    Vec2 mouseMoved_;
    bool pinchValid_ = false;
    int pinchA_ = -1, pinchB_ = -1;
    float pinchDistance_ = 0.0f;
};

} // namespace vellora::engine
