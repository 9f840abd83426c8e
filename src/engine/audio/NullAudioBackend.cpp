#include "engine/audio/NullAudioBackend.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/time/Time.h"

namespace vellora::engine {

int NullAudioBackend::Play(const AudioClip& clip, float volume, float pitch, bool loop) {
    // A long headless run keeps the recent starts only.
    if (log_.size() >= kLogCapacity) log_.erase(log_.begin(), log_.begin() + kLogCapacity / 4);
    log_.push_back({clip.name(), volume, pitch, loop, Time::time()});
    const int id = next_++;
    voices_.push_back({id, clip.name(), volume, loop});
    // Only the newest voices are of interest; forget old one-shots.
    if (voices_.size() > kVoiceCapacity) voices_.erase(voices_.begin());
    return id;
}

const NullAudioBackend::Voice* NullAudioBackend::FindVoice(int id) const {
    for (const Voice& v : voices_)
        if (v.id == id) return &v;
    return nullptr;
}

void NullAudioBackend::SetVolume(int voice, float volume) {
    for (Voice& v : voices_)
        if (v.id == voice) v.volume = volume;
}

void NullAudioBackend::Stop(int voice) {
    std::erase_if(voices_, [voice](const Voice& v) { return v.id == voice; });
}

} // namespace vellora::engine
