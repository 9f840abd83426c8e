#pragma once
#include <chrono>
#include <thread>
#include <vector>

#include "engine/platform/PlatformEvent.h"

namespace vellora::engine {

// The OS window (or its absence). The SDL back end opens a real one; the null
// one reports nothing and a fixed screen size.
class WindowBackend {
public:
    virtual ~WindowBackend() = default;
    // Appends the events that arrived since the last call.
    virtual void PollEvents(std::vector<PlatformEvent>& out) = 0;
    // Drawable size in pixels.
    virtual int width() const = 0;
    virtual int height() const = 0;
    virtual bool IsHeadless() const = 0;
    // The per-app data directory the OS offers (empty: let the platform decide).
    virtual const char* PreferredDataDirectory() const { return ""; }
    // Sleeps up to seconds, waking early when an event arrives (kept for the
    // next PollEvents), so an idle loop still answers input in its next frame.
    virtual void WaitForEvent(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }
};

} // namespace vellora::engine
