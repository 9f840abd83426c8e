#pragma once

namespace vellora::engine {

class AudioClip;

// The sound device. Audio sources play through it; the engine tells it the
// frame time and the pause state. Voices are numbered from 1; 0 is none (a
// sound that could not start). Calls with a voice that has ended do nothing.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual void Update(float /*deltaTime*/) {}
    virtual void SetPaused(bool /*paused*/) {}
    virtual bool IsNull() const { return false; }

    // Starts the clip from its beginning; volume 0..1, pitch as a speed
    // factor (resampled), looping until stopped.
    virtual int Play(const AudioClip& clip, float volume, float pitch, bool loop) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    virtual void Stop(int voice) = 0;
};

} // namespace vellora::engine
