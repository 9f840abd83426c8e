#pragma once

namespace vellora::engine {

// The sound device. The engine tells it the frame time and pause state; the
// audio components of the SDL layer talk to their own implementation.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual void Update(float /*deltaTime*/) {}
    virtual void SetPaused(bool /*paused*/) {}
    virtual bool IsNull() const { return false; }
};

} // namespace vellora::engine
