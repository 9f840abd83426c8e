#pragma once
#include <string>
#include <string_view>

#include "engine/OrderedMap.h"
#include "engine/audio/SoundSynth.h"

namespace vellora {

// The sound clips the game ships, by resource path ("Audio/Click",
// "Music/Day1"), with the kind of sound synthesised for each until a file of
// the clip's name replaces it. A path not listed is a missing clip.
class SoundManifests {
public:
    using Kind = engine::SoundSynth::Kind;
    using Manifest = engine::OrderedMap<std::string, Kind>;

    static constexpr std::string_view EffectsFolder = "Audio/";
    static constexpr std::string_view MusicFolder = "Music/";

    // Adds every built-in clip to `manifest`.
    static void AddBuiltIn(Manifest& manifest);

    // The list the game loads from: the built-in clips, and whatever code
    // changes in it; back to the built-in clips on a static reset.
    static Manifest& Shared();
};

} // namespace vellora
