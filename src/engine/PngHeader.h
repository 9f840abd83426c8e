#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vellora::engine {

// The size a PNG file declares in its header, read before decoding: a file of
// a few bytes can declare a picture that takes gigabytes to decode.
class PngHeader {
public:
    // Larger sides are refused; no sprite needs more.
    static constexpr uint32_t MaxSide = 4096;

    struct Size {
        uint32_t width = 0;
        uint32_t height = 0;
    };

    // Width and height from the header; nothing when the bytes are no PNG.
    static std::optional<Size> Read(std::string_view bytes);
    // Empty when the bytes are a PNG of at most MaxSide by MaxSide pixels,
    // else why not.
    static std::string Problem(std::string_view bytes);
};

} // namespace vellora::engine
