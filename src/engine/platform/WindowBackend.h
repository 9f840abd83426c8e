#pragma once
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
};

} // namespace vellora::engine
