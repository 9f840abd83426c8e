#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vellora::engine {

// What a WAV or OGG file declares before it is decoded: a file of a kilobyte
// at 1 Hz decodes to gigabytes at the device's rate, so the rate and the
// decoded size are checked first, as a PNG's size is.
class SoundHeader {
public:
    static constexpr uint32_t MinRate = 4000;
    static constexpr uint32_t MaxRate = 192000;
    static constexpr uint32_t MaxChannels = 8;
    // The decoded sound at the device's rate and format; a few minutes.
    static constexpr uint64_t MaxDecodedBytes = uint64_t{128} << 20;
    // The device: 44.1 kHz stereo; 8 bytes a frame covers its widest format.
    static constexpr uint64_t DeviceRate = 44100;
    static constexpr uint64_t DeviceFrameBytes = 8;

    struct Info {
        uint32_t rate = 0;
        uint32_t channels = 0;
        uint64_t frames = 0; // per channel
    };

    // Nothing when the bytes are no WAV or OGG with a readable header.
    static std::optional<Info> Read(std::string_view bytes);
    // Empty when the bytes are a sound within the bounds above, else why not.
    static std::string Problem(std::string_view bytes);
    // The bytes the sound takes decoded at the device's rate and format.
    static uint64_t DecodedBytes(const Info& info);
};

} // namespace vellora::engine
