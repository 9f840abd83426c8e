#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/AssetIndex.h"
#include "engine/audio/PcmClip.h"

struct Mix_Chunk;

namespace vellora::engine::sdl {

// Sound output on SDL_mixer. Clips are registered by name as PCM (a sound
// file of the same name among the overrides wins) and played on channels;
// two reserved channels carry music so that two tracks can cross-fade by
// their volumes. Without an audio device every call is harmless and nothing
// plays.
class SdlAudioDevice {
public:
    static constexpr int kMusicSlots = 2;

    SdlAudioDevice();
    explicit SdlAudioDevice(AssetIndex overrides);
    ~SdlAudioDevice();
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    // False when no device could be opened; the device then stays silent.
    bool Open(int effectChannels = 32);
    void Close();
    bool IsOpen() const { return open_; }

    // Registers or replaces a clip; channels playing an old clip of that
    // name stop. Open the device first so that override files are read.
    void AddClip(const std::string& name, PcmClip clip);
    bool HasClip(std::string_view name) const;
    // Seconds at pitch 1; 0 for an unknown clip.
    float ClipLength(std::string_view name) const;

    // Plays a clip on a free effect channel; the channel, or -1 when the clip
    // is unknown, no channel is free or there is no device. Each pitch is
    // resampled once per clip and kept.
    int Play(std::string_view name, float volume, float pitch = 1.0f, bool loop = false);
    void SetVolume(int channel, float volume); // 0..1
    void Stop(int channel);
    bool IsPlaying(int channel) const;
    void StopAll();
    // Holds and resumes every channel (the app in the background).
    void SetPaused(bool paused);

    // Music on slot 0 or 1, looping from the start. A track at volume 0 keeps
    // running.
    bool PlayMusic(int slot, std::string_view name, float volume, float pitch = 1.0f);
    void SetMusicVolume(int slot, float volume);
    void StopMusic(int slot);
    bool IsMusicPlaying(int slot) const;

    // Resampled and converted chunks kept, for tests.
    size_t CachedChunks() const;

private:
    struct Chunk {
        std::vector<uint8_t> bytes; // in the device's format
        Mix_Chunk* chunk = nullptr;
    };
    struct Clip {
        PcmClip pcm;
        std::map<int, Chunk> byPitch; // pitch in thousandths
    };

    Mix_Chunk* ChunkFor(std::string_view name, float pitch);
    void Release(Clip& clip);
    static int Volume(float volume);

    AssetIndex overrides_;
    bool open_ = false;
    int frequency_ = PcmClip::kSampleRate;
    uint16_t format_ = 0;
    int channels_ = PcmClip::kChannels;
    int totalChannels_ = 0;
    std::unordered_map<std::string, Clip> clips_;
};

} // namespace vellora::engine::sdl
