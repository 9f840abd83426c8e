/*
 * Gives each started sound a voice number and maps it to a channel of the SdlAudioDevice it owns.
 * Two maps, voice to channel and channel to voice, show whether a voice still holds its channel
 * after others have reused it. Volume and stop requests for a voice that lost its channel do
 * nothing.
 */
#include "engine/sdl/SdlAudioBackend.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundSynth.h"
#include "engine/sdl/SdlAudioDevice.h"

namespace vellora::engine::sdl {

SdlAudioBackend::SdlAudioBackend(AssetIndex overrides)
    : device_(std::make_unique<SdlAudioDevice>(std::move(overrides))) {
    device_->Open();
}

SdlAudioBackend::~SdlAudioBackend() { device_->Close(); }

bool SdlAudioBackend::IsOpen() const { return device_->IsOpen(); }

void SdlAudioBackend::SetPaused(bool paused) { device_->SetPaused(paused); }

int SdlAudioBackend::ChannelOf(int voice) const {
    const auto it = voiceChannel_.find(voice);
    if (it == voiceChannel_.end()) return -1;
    // Both maps must agree. If voice 3 started on channel 5 and voice 7 took that channel later,
    // voice 3 yields -1 and cannot stop voice 7.
    const auto owner = channelVoice_.find(it->second);
    return owner != channelVoice_.end() && owner->second == voice ? it->second : -1;
}

int SdlAudioBackend::Play(const AudioClip& clip, float volume, float pitch, bool loop) {
    // A number is handed out even if nothing can play; with no channel mapped to it, later calls
    // on it have no effect.
    const int voice = next_++;
    if (!device_->IsOpen()) return voice;
    if (!device_->HasClip(clip.name())) device_->AddClip(clip.name(), SoundSynth::Generate(clip.name(), clip.kind()));
    int channel = -1;
    if (loop && clip.kind() == SoundSynth::Kind::Music) {
        for (int slot = 0; slot < SdlAudioDevice::kMusicSlots && channel < 0; ++slot)
            if (!device_->IsMusicPlaying(slot) && device_->PlayMusic(slot, clip.name(), volume, pitch)) channel = slot;
    }
    // Reached by effects, by music that does not loop, and by looping music that got no music
    // slot.
    if (channel < 0) channel = device_->Play(clip.name(), volume, pitch, loop);
    if (channel < 0) return voice;
    // Forget voices whose channels were taken over since.
    std::erase_if(voiceChannel_, [this](const auto& v) {
        const auto owner = channelVoice_.find(v.second);
        return owner == channelVoice_.end() || owner->second != v.first;
    });
    channelVoice_[channel] = voice;
    voiceChannel_[voice] = channel;
    return voice;
}

void SdlAudioBackend::SetVolume(int voice, float volume) {
    const int channel = ChannelOf(voice);
    // A voice keeps its mapping after its sound has ended, so the channel is also checked for
    // still playing.
    if (channel >= 0 && device_->IsPlaying(channel)) device_->SetVolume(channel, volume);
}

void SdlAudioBackend::Stop(int voice) {
    const int channel = ChannelOf(voice);
    if (channel < 0) return;
    device_->Stop(channel);
    channelVoice_.erase(channel);
    voiceChannel_.erase(voice);
}

} // namespace vellora::engine::sdl
