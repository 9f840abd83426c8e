#include "engine/SoundHeader.h"

#include <algorithm>

namespace vellora::engine {
namespace {

uint32_t U16(std::string_view b, size_t at) {
    return static_cast<uint8_t>(b[at]) | static_cast<uint32_t>(static_cast<uint8_t>(b[at + 1])) << 8;
}
uint32_t U32(std::string_view b, size_t at) { return U16(b, at) | U16(b, at + 2) << 16; }
uint64_t U64(std::string_view b, size_t at) { return U32(b, at) | static_cast<uint64_t>(U32(b, at + 4)) << 32; }

std::optional<SoundHeader::Info> ReadWav(std::string_view b) {
    std::optional<SoundHeader::Info> info;
    uint32_t blockAlign = 0, format = 0;
    std::optional<uint64_t> dataBytes;
    for (size_t at = 12; at + 8 <= b.size();) {
        const std::string_view id = b.substr(at, 4);
        const uint64_t size = U32(b, at + 4);
        const size_t body = at + 8;
        if (id == "fmt " && size >= 16 && body + 16 <= b.size()) {
            info = SoundHeader::Info{U32(b, body + 4), U16(b, body + 2), 0};
            format = U16(b, body);
            blockAlign = U16(b, body + 12);
        } else if (id == "data") {
            // No more than the file holds, whatever the header declares.
            dataBytes = std::min<uint64_t>(size, b.size() - body);
            break;
        }
        at = body + size + (size & 1);
    }
    if (!info || !dataBytes || blockAlign == 0 || info->channels == 0) return std::nullopt;
    // Plain samples (integer or float) fill whole blocks; any other coding
    // is taken at the densest the decoder knows, 4 bits a sample.
    constexpr uint32_t Pcm = 1, Float = 3, Extensible = 0xFFFE;
    const bool plain = format == Pcm || format == Float || format == Extensible;
    info->frames = plain ? *dataBytes / blockAlign : *dataBytes * 2 / info->channels;
    return info;
}

std::optional<SoundHeader::Info> ReadOgg(std::string_view b) {
    // The identification packet starts the first page: "\x01vorbis", version,
    // channels, rate.
    const size_t id = b.find("\x01vorbis");
    if (id == std::string_view::npos || id > 256 || id + 16 > b.size()) return std::nullopt;
    SoundHeader::Info info{U32(b, id + 12), static_cast<uint8_t>(b[id + 11]), 0};
    // The length: the granule position of the last page.
    const size_t last = b.rfind("OggS");
    if (last == std::string_view::npos || last + 14 > b.size()) return std::nullopt;
    const uint64_t granule = U64(b, last + 6);
    if (granule == ~uint64_t{0}) return std::nullopt;
    info.frames = granule;
    return info;
}

} // namespace

std::optional<SoundHeader::Info> SoundHeader::Read(std::string_view bytes) {
    if (bytes.size() >= 12 && bytes.substr(0, 4) == "RIFF" && bytes.substr(8, 4) == "WAVE") return ReadWav(bytes);
    if (bytes.size() >= 4 && bytes.substr(0, 4) == "OggS") return ReadOgg(bytes);
    return std::nullopt;
}

uint64_t SoundHeader::DecodedBytes(const Info& info) {
    if (info.rate == 0) return ~uint64_t{0};
    // Rounded up, without overflow for any 64-bit frame count that passes the rate check.
    const long double bytes = static_cast<long double>(info.frames) * DeviceRate / info.rate * DeviceFrameBytes;
    return bytes >= 1.8e19L ? ~uint64_t{0} : static_cast<uint64_t>(bytes) + 1;
}

std::string SoundHeader::Problem(std::string_view bytes) {
    const auto info = Read(bytes);
    if (!info) return "not a WAV or OGG file with a readable header";
    if (info->rate < MinRate || info->rate > MaxRate)
        return "a sample rate of " + std::to_string(info->rate) + " Hz, not " + std::to_string(MinRate) + " to " +
               std::to_string(MaxRate);
    if (info->channels == 0 || info->channels > MaxChannels)
        return std::to_string(info->channels) + " channels, not 1 to " + std::to_string(MaxChannels);
    if (DecodedBytes(*info) > MaxDecodedBytes)
        return "it decodes to more than " + std::to_string(MaxDecodedBytes >> 20) + " MB";
    return {};
}

} // namespace vellora::engine
