/*
 * Builds one frame's pointer state in three steps that must run in order. BeginFrame clears what
 * belongs to the last frame, Apply adds the events one by one, and EndFrame derives pinch and pan
 * from the sums. Held buttons, live touches and the last pinch distance carry over between frames.
 */
#include "engine/input/InputState.h"

#include <algorithm>
#include <cmath>

namespace vellora::engine {

// The pointer is into `touches` and is no longer valid once a touch is added or erased.
Touch* InputState::Find(int fingerId) {
    for (Touch& t : touches)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

void InputState::BeginFrame() {
    // Finished touches are dropped here, not when they end, so that readers see the final phase
    // for one frame.
    std::erase_if(touches,
                  [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (Touch& t : touches) {
        t.deltaPosition = {};
        if (t.phase == TouchPhase::Began || t.phase == TouchPhase::Moved) t.phase = TouchPhase::Stationary;
    }
    mouseDown = {};
    mouseUp = {};
    wheel = 0.0f;
    pinchRatio = 1.0f;
    panDelta = {};
    mouseMoved_ = {};
}

void InputState::Apply(const PlatformEvent& e, float screenHeight) {
    if (!e.IsPointer()) return;
    const Vec2 p = ToScreen(e, screenHeight);
    if (e.type == PlatformEvent::Type::Wheel) {
        // One infinite or NaN step would spoil the sum for the whole frame.
        if (std::isfinite(e.value)) wheel += e.value;
        return;
    }
    if (e.isTouch) {
        const int id = static_cast<int>(e.id);
        Touch* t = Find(id);
        switch (e.type) {
        case PlatformEvent::Type::PointerDown:
            if (!t) {
                touches.push_back({id, p, {}, TouchPhase::Began});
            } else { // a finger id reused within one frame
                t->position = p;
                t->phase = TouchPhase::Began;
            }
            break;
        case PlatformEvent::Type::PointerMove:
            if (!t) break;
            // Summed, as several moves can arrive in one frame.
            t->deltaPosition += p - t->position;
            t->position = p;
            // A touch that began in this frame stays Began even if it has moved, so its start is
            // not missed.
            if (t->phase == TouchPhase::Stationary) t->phase = TouchPhase::Moved;
            break;
        case PlatformEvent::Type::PointerUp:
        case PlatformEvent::Type::PointerCancel:
            if (!t) break;
            t->deltaPosition += p - t->position;
            t->position = p;
            t->phase = e.type == PlatformEvent::Type::PointerUp ? TouchPhase::Ended : TouchPhase::Canceled;
            break;
        default: break;
        }
        return;
    }
    // Only a move with the left button held pans: the way to a click made in
    // the frame of the press is no drag.
    if (mouseSeen && mouseHeld[0]) mouseMoved_ += p - mousePosition;
    mousePosition = p;
    mouseSeen = true;
    // Keeps the array index in range: an ID of 7 counts as button 2.
    const size_t b = static_cast<size_t>(std::clamp<int64_t>(e.id, 0, 2));
    if (e.type == PlatformEvent::Type::PointerDown) {
        mouseHeld[b] = true;
        mouseDown[b] = true;
    } else if (e.type == PlatformEvent::Type::PointerUp || e.type == PlatformEvent::Type::PointerCancel) {
        mouseHeld[b] = false;
        mouseUp[b] = true;
    }
}

void InputState::EndFrame() {
    // Pinch: the first two fingers down, against their distance last frame.
    const Touch* first[2] = {nullptr, nullptr};
    size_t downCount = 0;
    for (const Touch& t : touches) {
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) continue;
        // Touches stay in the order they were added, so these are the two longest-held fingers.
        if (downCount < 2) first[downCount] = &t;
        ++downCount;
    }
    if (downCount >= 2) {
        const float d = Vec2::Distance(first[0]->position, first[1]->position);
        if (pinchValid_ && pinchA_ == first[0]->fingerId && pinchB_ == first[1]->fingerId && pinchDistance_ > 0.0f &&
            d > 0.0f)
            pinchRatio = d / pinchDistance_;
        // The first frame of a pinch just stores the distance, and so does a change of fingers,
        // which avoids a jump in zoom. If the same pair then goes from 200 to 220 pixels apart,
        // the ratio is 1.1.
        pinchValid_ = true;
        pinchA_ = first[0]->fingerId;
        pinchB_ = first[1]->fingerId;
        pinchDistance_ = d;
    } else {
        pinchValid_ = false;
    }
    // Two steps away from the user multiply the ratio by 1.21, one step back divides it by 1.1.
    if (wheel != 0.0f) pinchRatio *= std::pow(kWheelZoomStep, wheel);

    // Pan: one finger, or the left mouse button held.
    panning = false;
    if (downCount == 1) {
        panning = true;
        panDelta = first[0]->deltaPosition;
    } else if (downCount == 0 && (mouseHeld[0] || mouseUp[0])) {
        // In the frame of the release `panning` is already false, but the last movement is still
        // handed out.
        panning = mouseHeld[0];
        panDelta = mouseMoved_;
    }
}

} // namespace vellora::engine
