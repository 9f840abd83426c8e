/*
 * Takes the declared size from fixed offsets in the first 24 bytes, without decoding pixels;
 * Problem turns the result into a reason or an empty string.
 */
#include "engine/PngHeader.h"

namespace vellora::engine {
namespace {

uint32_t BigEndian(std::string_view b, size_t at) {
    uint32_t v = 0;
    // The cast stops bytes from 0x80 up from being sign-extended over the others; 00 00 01 00
    // gives 256.
    for (size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
    return v;
}

} // namespace

std::optional<PngHeader::Size> PngHeader::Read(std::string_view bytes) {
    // Signature, then the first chunk, which must be IHDR: length 13, type, width, height.
    static constexpr std::string_view signature("\x89PNG\r\n\x1a\n", 8);
    // The length test must come first, as the reads reach byte 23.
    if (bytes.size() < 24 || bytes.substr(0, 8) != signature || BigEndian(bytes, 8) != 13 ||
        bytes.substr(12, 4) != "IHDR")
        return std::nullopt;
    return Size{BigEndian(bytes, 16), BigEndian(bytes, 20)};
}

std::string PngHeader::Problem(std::string_view bytes) {
    const auto size = Read(bytes);
    if (!size) return "not a PNG file";
    if (size->width == 0 || size->height == 0 || size->width > MaxSide || size->height > MaxSide)
        return "its header declares " + std::to_string(size->width) + " x " + std::to_string(size->height) +
               " pixels, more than " + std::to_string(MaxSide) + " x " + std::to_string(MaxSide);
    return {};
}

} // namespace vellora::engine
