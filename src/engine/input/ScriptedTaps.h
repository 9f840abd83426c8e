#pragma once
#include <optional>
#include <vector>

#include "engine/input/ScriptedTap.h"
#include "engine/platform/PlatformEvent.h"

namespace vellora::engine {

class Engine;

// Plays the clicks of a scripted run through the engine's platform events,
// as the window reports a real mouse: a move and the left button down in the
// first frame whose time reaches the tap's second, the button up in the next
// frame at the same point. Taps never overlap: one due while another is
// still down follows a frame after its release.
//
//   ScriptedTaps taps(options.taps);
//   run.beforeStep = [&](float dt) { taps.BeforeFrame(engine, dt); };
class ScriptedTaps {
public:
    explicit ScriptedTaps(std::vector<ScriptedTap> taps);

    // Before a frame of dt seconds: posts what is due in it. A named tap is
    // placed now, at the centre of its object's bounds; an object that is
    // not found or not shown is skipped with a warning.
    void BeforeFrame(Engine& engine, float dt);
    // Warns about every tap whose time the run did not reach.
    void ReportUnsent() const;

    size_t sentCount() const { return sent_; }

private:
    std::vector<ScriptedTap> taps_;
    size_t next_ = 0;
    size_t sent_ = 0;
    std::optional<PlatformEvent> release_;
};

} // namespace vellora::engine
