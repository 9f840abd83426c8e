#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/audio/PcmClip.h"

namespace vellora::engine {

// Sounds made from a clip's name, for a game that ships without sound files:
// the same name and kind always give the same samples.
class SoundSynth {
public:
    enum class Kind {
        Blip,  // a short tone with a pitch sweep (clicks, pops, rewards)
        Noise, // a filtered noise burst (swooshes, drops, transitions)
        Music, // a slow chord loop; "night" in the name makes it minor,
               // "battle" makes it faster
    };

    struct Info {
        size_t frames = 0;
        float lengthSeconds = 0.0f;
        bool loop = false;
    };

    // What Generate would give, without making the samples.
    static Info Describe(std::string_view name, Kind kind);
    static PcmClip Generate(std::string_view name, Kind kind);

    // The clip played at `pitch` times the speed: higher and shorter above 1.
    // Pitches outside 1/8 .. 8 are clamped; a pitch that is not a positive
    // number plays at 1.
    static PcmClip Resample(const PcmClip& clip, float pitch);
    // The same on raw interleaved samples of any channel count.
    static std::vector<int16_t> Resample(const int16_t* samples, size_t frames, int channels, float pitch, bool loop);
    static float ClampPitch(float pitch);
};

} // namespace vellora::engine
