#pragma once
#include <string>
#include <string_view>

#include "engine/render/SpriteArt.h"
#include "engine/Vec2.h"

namespace vellora::engine {

// A picture by name, as renderers and images hold it: its size in pixels, its
// slice margins and its pivot, all known without drawing a pixel, so layouts
// and bounds are the same headless and on screen. The back end draws the
// generated picture of the name (or a PNG override scaled into the same
// rectangle).
//
//   renderer->sprite = Sprite::Get("bananas_symbol");
//   image->sprite = Sprite::Get("button_green", SpriteArt::Style::Button);
class Sprite {
public:
    static constexpr float kPixelsPerUnit = 100.0f;

    // The one sprite of this name and style, made on first use and kept for
    // the process; never null. Auto is resolved from the name.
    static const Sprite* Get(std::string_view name, SpriteArt::Style style = SpriteArt::Style::Auto);
    // The magenta checker "MissingSprite".
    static const Sprite* Missing();

    const std::string& name() const { return name_; }
    SpriteArt::Style style() const { return style_; }
    int width() const { return width_; }
    int height() const { return height_; }
    const SpriteArt::Border& border() const { return border_; }
    float pixelsPerUnit() const { return kPixelsPerUnit; }
    // Fraction of the picture, (0, 0) bottom left (SpriteArt::Pivot).
    Vec2 pivot() const { return pivot_; }
    // Size in world units.
    Vec2 size() const { return {width_ / kPixelsPerUnit, height_ / kPixelsPerUnit}; }

    Sprite(std::string name, SpriteArt::Style style);
    Sprite(const Sprite&) = delete;
    Sprite& operator=(const Sprite&) = delete;

private:
    std::string name_;
    SpriteArt::Style style_;
    int width_;
    int height_;
    SpriteArt::Border border_;
    Vec2 pivot_;
};

} // namespace vellora::engine
