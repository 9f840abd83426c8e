#pragma once
#include <string_view>

#include "engine/render/RgbaImage.h"

namespace vellora::engine {

// A built-in 5 x 7 bitmap font of capitals, digits and a few signs, for
// letters drawn into generated pictures without any font file. Lower case is
// drawn as upper case; other characters as '?'.
class PixelFont {
public:
    static constexpr int kGlyphWidth = 5;
    static constexpr int kGlyphHeight = 7;
    static constexpr int kSpacing = 1; // columns between glyphs

    // Width in pixels of `text` drawn at `scale` (each font pixel a
    // scale x scale block).
    static int TextWidth(std::string_view text, int scale);
    // Whether the font pixel (column, row) of a character's glyph is set.
    static bool GlyphBit(char c, int column, int row);
    // Draws `text` with its top-left corner at (x, y), blending over the
    // picture.
    static void Draw(RgbaImage& image, int x, int y, int scale, std::string_view text, Rgba8 color);
};

} // namespace vellora::engine
