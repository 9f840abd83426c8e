#pragma once
#include <string>
#include <string_view>

#include "engine/audio/SoundSynth.h"

namespace vellora::engine {

// A sound by name, as audio sources hold it: its kind and its length are
// known without making a sample, so audio logic (is it still playing?) runs
// the same headless and on a sound device. The back end plays the sound
// synthesised from the name (or a file override of that name).
class AudioClip {
public:
    // The one clip of this name and kind, made on first use and kept for the
    // process; never null.
    static const AudioClip* Get(std::string_view name, SoundSynth::Kind kind = SoundSynth::Kind::Blip);

    const std::string& name() const { return name_; }
    SoundSynth::Kind kind() const { return kind_; }
    // Seconds at pitch 1.
    float length() const { return info_.lengthSeconds; }
    size_t frames() const { return info_.frames; }
    // Music loops by nature.
    bool loopsByDefault() const { return info_.loop; }

    AudioClip(std::string name, SoundSynth::Kind kind);
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

private:
    std::string name_;
    SoundSynth::Kind kind_;
    SoundSynth::Info info_;
};

} // namespace vellora::engine
