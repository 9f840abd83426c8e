#pragma once
#include <map>
#include <memory>
#include <vector>

#include "engine/AssetIndex.h"
#include "engine/audio/AudioBackend.h"

namespace vellora::engine::sdl {

class SdlAudioDevice;

// Audio sources on SDL_mixer: a clip is synthesised from its name the first
// time it plays (a sound file of the name among the overrides wins); looping
// music takes one of the two music channels while one is free, everything
// else an effect channel. Without a device it stays silent and every call is
// harmless.
class SdlAudioBackend final : public AudioBackend {
public:
    explicit SdlAudioBackend(AssetIndex overrides = {});
    ~SdlAudioBackend() override;

    bool IsOpen() const;
    void SetPaused(bool paused) override;
    int Play(const AudioClip& clip, float volume, float pitch, bool loop) override;
    void SetVolume(int voice, float volume) override;
    void Stop(int voice) override;

private:
    // The channel of a voice that still owns it, or -1.
    int ChannelOf(int voice) const;

    std::unique_ptr<SdlAudioDevice> device_;
    std::map<int, int> channelVoice_; // channel -> the voice last started on it
    std::map<int, int> voiceChannel_;
    int next_ = 1;
};

} // namespace vellora::engine::sdl
