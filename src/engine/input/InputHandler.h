#pragma once
#include <span>

#include "engine/platform/PlatformEvent.h"

namespace vellora::engine {

// Receives the frame's pointer events in the pointer phase (every frame, also
// with none, so touch phases can advance). The UI event system installs one.
class InputHandler {
public:
    virtual ~InputHandler() = default;
    virtual void Dispatch(std::span<const PlatformEvent> pointerEvents) = 0;
};

} // namespace vellora::engine
