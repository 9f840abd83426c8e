#pragma once
#include <cstdint>

namespace vellora::engine {

// One 8-bit RGBA pixel or colour, in byte order r, g, b, a.
struct Rgba8 {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    uint8_t a = 255;

    friend constexpr bool operator==(Rgba8, Rgba8) = default;

    // Channel-wise product, rounded (255 * 255 stays 255).
    static constexpr Rgba8 Multiply(Rgba8 x, Rgba8 y) {
        return {Mul(x.r, y.r), Mul(x.g, y.g), Mul(x.b, y.b), Mul(x.a, y.a)};
    }
    // From 0..1 floats, clamped.
    static constexpr Rgba8 FromFloats(float r, float g, float b, float a = 1.0f) {
        return {ToByte(r), ToByte(g), ToByte(b), ToByte(a)};
    }
    static constexpr uint8_t ToByte(float v) {
        if (!(v > 0.0f)) return 0; // also NaN
        if (v >= 1.0f) return 255;
        return static_cast<uint8_t>(v * 255.0f + 0.5f);
    }

private:
    static constexpr uint8_t Mul(uint8_t x, uint8_t y) {
        return static_cast<uint8_t>((static_cast<unsigned>(x) * y + 127u) / 255u);
    }
};

} // namespace vellora::engine
