#pragma once
#include <cstdint>
#include <vector>

#include "engine/render/Rgba8.h"

namespace vellora::engine {

// An 8-bit RGBA picture, rows top to bottom, bytes r, g, b, a per pixel, not
// premultiplied: the layout a renderer uploads as it is.
struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;

    RgbaImage() = default;
    RgbaImage(int w, int h, Rgba8 fill = {0, 0, 0, 0})
        : width(w > 0 ? w : 0), height(h > 0 ? h : 0), pixels(static_cast<size_t>(width) * height * 4) {
        for (size_t i = 0; i < pixels.size(); i += 4) {
            pixels[i] = fill.r;
            pixels[i + 1] = fill.g;
            pixels[i + 2] = fill.b;
            pixels[i + 3] = fill.a;
        }
    }

    bool Empty() const { return width == 0 || height == 0; }
    int Pitch() const { return width * 4; }

    // Outside the picture: transparent black, and writes are ignored.
    Rgba8 At(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
        const size_t i = (static_cast<size_t>(y) * width + x) * 4;
        return {pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]};
    }
    void Set(int x, int y, Rgba8 c) {
        if (x < 0 || y < 0 || x >= width || y >= height) return;
        const size_t i = (static_cast<size_t>(y) * width + x) * 4;
        pixels[i] = c.r;
        pixels[i + 1] = c.g;
        pixels[i + 2] = c.b;
        pixels[i + 3] = c.a;
    }

    // Draws colour `c` over the pixel, its alpha scaled by `coverage` (0..1).
    void Blend(int x, int y, Rgba8 c, float coverage = 1.0f) {
        if (x < 0 || y < 0 || x >= width || y >= height || !(coverage > 0.0f)) return;
        const float sa = (c.a / 255.0f) * (coverage < 1.0f ? coverage : 1.0f);
        const Rgba8 d = At(x, y);
        const float da = d.a / 255.0f;
        const float oa = sa + da * (1.0f - sa);
        if (oa <= 0.0f) return;
        auto mix = [&](uint8_t sc, uint8_t dc) {
            return static_cast<uint8_t>((sc * sa + dc * da * (1.0f - sa)) / oa + 0.5f);
        };
        Set(x, y, {mix(c.r, d.r), mix(c.g, d.g), mix(c.b, d.b), static_cast<uint8_t>(oa * 255.0f + 0.5f)});
    }

    friend bool operator==(const RgbaImage&, const RgbaImage&) = default;
};

} // namespace vellora::engine
