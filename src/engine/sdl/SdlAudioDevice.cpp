/*
 * Plays named PCM clips through SDL_mixer, with the lowest channels kept for music and the rest
 * grouped for effects. Clips are stored in one fixed layout; ChunkFor converts them to the
 * device's format on first use and caches one chunk per pitch. The chunks point into sample bytes
 * held by that cache, so Release halts the channels using them before the bytes go.
 */
#include "engine/sdl/SdlAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/Log.h"
#include "engine/SoundHeader.h"
#include "engine/audio/SoundSynth.h"

namespace vellora::engine::sdl {
namespace {

constexpr int kEffectGroup = 1; // every channel but the music slots

// Converts between our PCM layout and another; false when SDL cannot.
bool Convert(const uint8_t* data, size_t size, SDL_AudioFormat fromFormat, int fromChannels, int fromRate,
             SDL_AudioFormat toFormat, int toChannels, int toRate, std::vector<uint8_t>& out) {
    SDL_AudioCVT cvt;
    const int built = SDL_BuildAudioCVT(&cvt, fromFormat, static_cast<Uint8>(fromChannels), fromRate, toFormat,
                                        static_cast<Uint8>(toChannels), toRate);
    // SDL returns a negative value for an unsupported conversion and 0 when the layouts already
    // match, in which case a plain copy is enough.
    if (built < 0) return false;
    if (built == 0) {
        out.assign(data, data + size);
        return true;
    }
    cvt.len = static_cast<int>(size);
    // SDL converts in place, so the buffer must hold the largest intermediate size: with a
    // len_mult of 2, 1000 input bytes need 2000. Afterwards it is cut to the real length, len_cvt.
    out.assign(size * static_cast<size_t>(cvt.len_mult), 0);
    std::memcpy(out.data(), data, size);
    cvt.buf = out.data();
    if (SDL_ConvertAudio(&cvt) != 0) return false;
    out.resize(static_cast<size_t>(cvt.len_cvt));
    return true;
}

} // namespace

SdlAudioDevice::SdlAudioDevice() = default;
SdlAudioDevice::SdlAudioDevice(AssetIndex overrides) : overrides_(std::move(overrides)) {}

SdlAudioDevice::~SdlAudioDevice() { Close(); }

bool SdlAudioDevice::Open(int effectChannels) {
    // A repeated call keeps the open device and ignores effectChannels.
    if (open_) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("No audio, the game stays silent: ") + SDL_GetError());
        return false;
    }
    if (Mix_OpenAudio(PcmClip::kSampleRate, AUDIO_S16SYS, PcmClip::kChannels, 1024) != 0) {
        Log::Warning(std::string("No audio device, the game stays silent: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_Init(MIX_INIT_OGG);
    // The mixer may run with another layout than the one requested, so ChunkFor converts to the
    // values read back here.
    Mix_QuerySpec(&frequency_, &format_, &channels_);
    totalChannels_ = Mix_AllocateChannels(kMusicSlots + std::max(1, effectChannels));
    Mix_ReserveChannels(kMusicSlots);
    // The group's range is inclusive: with two music slots and 16 effect channels, it covers
    // channels 2 to 17.
    Mix_GroupChannels(kMusicSlots, totalChannels_ - 1, kEffectGroup);
    open_ = true;
    return true;
}

void SdlAudioDevice::Close() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    // Chunks are released while the mixer is still open and open_ is still true. The PCM stays in
    // clips_, so after another Open the chunks are rebuilt when needed.
    for (auto& [name, clip] : clips_) Release(clip);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open_ = false;
}

void SdlAudioDevice::Release(Clip& clip) {
    for (auto& [pitch, c] : clip.byPitch) {
        if (!c.chunk) continue;
        if (open_)
            for (int ch = 0; ch < totalChannels_; ++ch)
                if (Mix_GetChunk(ch) == c.chunk) Mix_HaltChannel(ch);
        Mix_FreeChunk(c.chunk); // frees the header only: the samples are ours
    }
    clip.byPitch.clear();
}

// The given clip is the fallback: an override file replaces its samples only if it is found,
// passes the header check, decodes and converts. Overrides are looked up only while the device is
// open.
void SdlAudioDevice::AddClip(const std::string& name, PcmClip clip) {
    const auto path = open_ ? overrides_.Find(name) : std::nullopt;
    // Decoded from the bytes read bounded, never from the file again.
    auto bytes = path ? AssetIndex::ReadFile(*path) : std::nullopt;
    if (bytes) {
        if (const std::string problem = SoundHeader::Problem(*bytes); !problem.empty()) {
            Log::Warning("Sound " + path->string() + " refused (" + problem + "), playing the made one");
            bytes.reset();
        }
    }
    if (bytes) {
        SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
        // The 1 makes SDL_mixer close rw, also on failure. The stream reads straight from bytes,
        // which must therefore outlive this call.
        if (Mix_Chunk* file = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr) {
            std::vector<uint8_t> pcm;
            if (Convert(file->abuf, file->alen, format_, channels_, frequency_, AUDIO_S16SYS, PcmClip::kChannels,
                        PcmClip::kSampleRate, pcm)) {
                // Integer division drops an incomplete sample at the end, and the copy below uses
                // the rounded size.
                clip.samples.resize(pcm.size() / sizeof(int16_t));
                std::memcpy(clip.samples.data(), pcm.data(), clip.samples.size() * sizeof(int16_t));
            }
            Mix_FreeChunk(file);
        } else {
            Log::Warning("Sound " + path->string() + " could not be loaded (" + Mix_GetError() +
                         "), playing the made one");
        }
    }
    Clip& slot = clips_[name];
    // Drops the chunks converted from the previous samples of this name, which would otherwise
    // keep playing from the cache.
    Release(slot);
    slot.pcm = std::move(clip);
}

bool SdlAudioDevice::HasClip(std::string_view name) const { return clips_.count(std::string(name)) > 0; }

float SdlAudioDevice::ClipLength(std::string_view name) const {
    const auto it = clips_.find(std::string(name));
    return it == clips_.end() ? 0.0f : it->second.pcm.LengthSeconds();
}

Mix_Chunk* SdlAudioDevice::ChunkFor(std::string_view name, float pitch) {
    if (!open_) return nullptr;
    const auto it = clips_.find(std::string(name));
    if (it == clips_.end() || it->second.pcm.samples.empty()) return nullptr;
    Clip& clip = it->second;
    pitch = SoundSynth::ClampPitch(pitch);
    // Pitches are cached in steps of a thousandth: a clamped pitch of 1.2504 gives key 1250 and
    // shares its chunk with 1.25. This limits how many copies a varying pitch can create.
    const int key = static_cast<int>(std::lround(pitch * 1000.0f));
    // This inserts an empty entry on first use. The failure paths below erase it again, so the
    // next request retries the conversion.
    Chunk& c = clip.byPitch[key];
    if (c.chunk) return c.chunk;

    // Key 1000 is normal pitch and converts the stored samples directly, without resampling.
    const PcmClip resampled = key == 1000 ? PcmClip{} : SoundSynth::Resample(clip.pcm, pitch);
    const PcmClip& pcm = key == 1000 ? clip.pcm : resampled;
    const auto* raw = reinterpret_cast<const uint8_t*>(pcm.samples.data());
    if (!Convert(raw, pcm.samples.size() * sizeof(int16_t), AUDIO_S16SYS, PcmClip::kChannels, PcmClip::kSampleRate,
                 format_, channels_, frequency_, c.bytes) ||
        c.bytes.empty()) {
        Log::Warning("Sound " + std::string(name) + " could not be converted for the device: " + SDL_GetError());
        clip.byPitch.erase(key);
        return nullptr;
    }
    // The mixer does not copy these bytes, so c.bytes must stay alive and unchanged as long as the
    // chunk exists.
    c.chunk = Mix_QuickLoad_RAW(c.bytes.data(), static_cast<Uint32>(c.bytes.size()));
    if (!c.chunk) {
        clip.byPitch.erase(key);
        return nullptr;
    }
    return c.chunk;
}

int SdlAudioDevice::Volume(float volume) {
    // Written as a negation so that NaN also gives silence. Above that, 0.5 becomes 64 of
    // MIX_MAX_VOLUME's 128, and values over 1 count as 1.
    if (!(volume > 0.0f)) return 0;
    return static_cast<int>(std::lround(std::min(volume, 1.0f) * MIX_MAX_VOLUME));
}

int SdlAudioDevice::Play(std::string_view name, float volume, float pitch, bool loop) {
    Mix_Chunk* chunk = ChunkFor(name, pitch);
    if (!chunk) return -1;
    // Set the volume before the first samples are mixed.
    const int channel = Mix_GroupAvailable(kEffectGroup);
    // Mix_GroupAvailable gives -1 when every effect channel is busy; the sound is then dropped
    // instead of cutting off another.
    if (channel < kMusicSlots) return -1;
    Mix_Volume(channel, Volume(volume));
    return Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
}

void SdlAudioDevice::SetVolume(int channel, float volume) {
    if (open_ && channel >= 0 && channel < totalChannels_) Mix_Volume(channel, Volume(volume));
}

void SdlAudioDevice::Stop(int channel) {
    if (open_ && channel >= 0 && channel < totalChannels_) Mix_HaltChannel(channel);
}

// SDL_mixer counts a paused channel as playing, so a paused music slot is not reported as free.
bool SdlAudioDevice::IsPlaying(int channel) const {
    return open_ && channel >= 0 && channel < totalChannels_ && Mix_Playing(channel) != 0;
}

void SdlAudioDevice::StopAll() {
    if (open_) Mix_HaltChannel(-1);
}

void SdlAudioDevice::SetPaused(bool paused) {
    if (!open_) return;
    if (paused) Mix_Pause(-1);
    else Mix_Resume(-1);
}

// Loops endlessly and replaces whatever the slot was playing; callers wanting a free slot check
// IsMusicPlaying first.
bool SdlAudioDevice::PlayMusic(int slot, std::string_view name, float volume, float pitch) {
    if (slot < 0 || slot >= kMusicSlots) return false;
    Mix_Chunk* chunk = ChunkFor(name, pitch);
    if (!chunk) return false;
    Mix_Volume(slot, Volume(volume));
    return Mix_PlayChannel(slot, chunk, -1) == slot;
}

void SdlAudioDevice::SetMusicVolume(int slot, float volume) {
    // The narrower range check keeps music calls from reaching effect channels.
    if (slot >= 0 && slot < kMusicSlots) SetVolume(slot, volume);
}

void SdlAudioDevice::StopMusic(int slot) {
    if (slot >= 0 && slot < kMusicSlots) Stop(slot);
}

bool SdlAudioDevice::IsMusicPlaying(int slot) const { return slot >= 0 && slot < kMusicSlots && IsPlaying(slot); }

// Counts each converted pitch separately, so one clip played at two pitches adds 2.
size_t SdlAudioDevice::CachedChunks() const {
    size_t n = 0;
    for (const auto& [name, clip] : clips_) n += clip.byPitch.size();
    return n;
}

} // namespace vellora::engine::sdl
