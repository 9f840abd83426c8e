#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace vellora::engine {

// Sound as 16-bit signed stereo PCM at 44.1 kHz, channels interleaved.
struct PcmClip {
    static constexpr int kSampleRate = 44100;
    static constexpr int kChannels = 2;

    std::vector<int16_t> samples;
    bool loop = false;

    size_t Frames() const { return samples.size() / kChannels; }
    float LengthSeconds() const { return static_cast<float>(Frames()) / kSampleRate; }

    friend bool operator==(const PcmClip&, const PcmClip&) = default;
};

} // namespace vellora::engine
