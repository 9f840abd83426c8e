/*
 * Makes clips on first request and hands out the same pointer for the same name and kind
 * afterwards.
 */
#include "engine/audio/AudioClip.h"

#include <map>
#include <memory>
#include <utility>

namespace vellora::engine {

// Describe reads the member name_, since the parameter has been moved from by then.
AudioClip::AudioClip(std::string name, SoundSynth::Kind kind)
    : name_(std::move(name)), kind_(kind), info_(SoundSynth::Describe(name_, kind)) {}

const AudioClip* AudioClip::Get(std::string_view name, SoundSynth::Kind kind) {
    // Sources keep pointers: the clips live as long as the process.
    static std::map<std::pair<std::string, SoundSynth::Kind>, std::unique_ptr<AudioClip>, std::less<>> clips;
    // The kind is part of the key, so one name can have a clip of each kind.
    auto key = std::make_pair(std::string(name), kind);
    auto it = clips.find(key);
    if (it == clips.end()) it = clips.emplace(key, std::make_unique<AudioClip>(key.first, kind)).first;
    return it->second.get();
}

} // namespace vellora::engine
