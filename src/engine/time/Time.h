#pragma once
#include <cstdint>

namespace vellora::engine {

// The frame clock, advanced by the engine at the start of every frame.
//   time()        seconds of frame time since the engine started (end of this frame's step)
//   deltaTime()   this frame's step in seconds (fixed in tests and with --dt)
//   frameCount()  frames stepped so far, the current one included
class Time {
public:
    static double time() { return time_; }
    static float deltaTime() { return deltaTime_; }
    static int64_t frameCount() { return frameCount_; }
    // Seconds of real time since the engine started.
    static double realtimeSinceStartup();

private:
    friend class Engine;
    static inline double time_ = 0.0;
    static inline float deltaTime_ = 0.0f;
    static inline int64_t frameCount_ = 0;
};

} // namespace vellora::engine
