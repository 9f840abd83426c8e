#pragma once

namespace vellora::engine {

// Progress of a scene load or unload that runs over several frames.
class AsyncOperation {
public:
    // 0 at the start, 1 when done.
    float progress() const { return progress_; }
    bool isDone() const { return done_; }

private:
    friend class Engine;
    friend class SceneManager;
    float progress_ = 0.0f;
    bool done_ = false;
    int framesLeft_ = 0;
};

} // namespace vellora::engine
