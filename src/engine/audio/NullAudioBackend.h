#pragma once
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace vellora::engine {

// No sound device: it keeps what would play and a log of every start, for
// tests.
class NullAudioBackend final : public AudioBackend {
public:
    struct Play {
        std::string clip;
        float volume = 1.0f;
        float pitch = 1.0f;
        bool loop = false;
        double time = 0.0; // frame time of the start
    };
    struct Voice {
        int id = 0;
        std::string clip;
        float volume = 1.0f;
        bool loop = false;
    };

    static constexpr size_t kLogCapacity = 4096;
    static constexpr size_t kVoiceCapacity = 256;

    bool IsNull() const override { return true; }
    int Play(const AudioClip& clip, float volume, float pitch, bool loop) override;
    void SetVolume(int voice, float volume) override;
    void Stop(int voice) override;
    void SetPaused(bool paused) override { paused_ = paused; }

    // The starts, oldest first (the newest kLogCapacity).
    const std::vector<struct Play>& playLog() const { return log_; }
    void ClearLog() { log_.clear(); }
    // Voices started and not stopped, the newest kVoiceCapacity.
    const std::vector<Voice>& voices() const { return voices_; }
    const Voice* FindVoice(int id) const;
    bool paused() const { return paused_; }

private:
    std::vector<struct Play> log_;
    std::vector<Voice> voices_;
    int next_ = 1;
    bool paused_ = false;
};

} // namespace vellora::engine
