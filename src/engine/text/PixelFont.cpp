/*
 * Looks up characters in small built-in bit tables and paints them as square blocks. Draw walks
 * the text and asks GlyphBit about each font pixel; GlyphBit gets its rows from GlyphOf, the one
 * place that decides which characters have a shape. No state is kept between calls. TextWidth uses
 * the same advance per character as Draw, so the two must change together.
 */
#include "engine/text/PixelFont.h"

#include <array>
#include <cstdint>

namespace vellora::engine {
namespace {

using Glyph = std::array<uint8_t, 7>;

// Rows top to bottom; bit 4 is the leftmost column.
constexpr std::array<Glyph, 26> kLetters{{
    {0b01110, 0b10001, 0b10001, 0b11111, 0b10001, 0b10001, 0b10001}, // A
    {0b11110, 0b10001, 0b10001, 0b11110, 0b10001, 0b10001, 0b11110}, // B
    {0b01110, 0b10001, 0b10000, 0b10000, 0b10000, 0b10001, 0b01110}, // C
    {0b11110, 0b10001, 0b10001, 0b10001, 0b10001, 0b10001, 0b11110}, // D
    {0b11111, 0b10000, 0b10000, 0b11110, 0b10000, 0b10000, 0b11111}, // E
    {0b11111, 0b10000, 0b10000, 0b11110, 0b10000, 0b10000, 0b10000}, // F
    {0b01110, 0b10001, 0b10000, 0b10111, 0b10001, 0b10001, 0b01111}, // G
    {0b10001, 0b10001, 0b10001, 0b11111, 0b10001, 0b10001, 0b10001}, // H
    {0b01110, 0b00100, 0b00100, 0b00100, 0b00100, 0b00100, 0b01110}, // I
    {0b00111, 0b00010, 0b00010, 0b00010, 0b00010, 0b10010, 0b01100}, // J
    {0b10001, 0b10010, 0b10100, 0b11000, 0b10100, 0b10010, 0b10001}, // K
    {0b10000, 0b10000, 0b10000, 0b10000, 0b10000, 0b10000, 0b11111}, // L
    {0b10001, 0b11011, 0b10101, 0b10101, 0b10001, 0b10001, 0b10001}, // M
    {0b10001, 0b10001, 0b11001, 0b10101, 0b10011, 0b10001, 0b10001}, // N
    {0b01110, 0b10001, 0b10001, 0b10001, 0b10001, 0b10001, 0b01110}, // O
    {0b11110, 0b10001, 0b10001, 0b11110, 0b10000, 0b10000, 0b10000}, // P
    {0b01110, 0b10001, 0b10001, 0b10001, 0b10101, 0b10010, 0b01101}, // Q
    {0b11110, 0b10001, 0b10001, 0b11110, 0b10100, 0b10010, 0b10001}, // R
    {0b01111, 0b10000, 0b10000, 0b01110, 0b00001, 0b00001, 0b11110}, // S
    {0b11111, 0b00100, 0b00100, 0b00100, 0b00100, 0b00100, 0b00100}, // T
    {0b10001, 0b10001, 0b10001, 0b10001, 0b10001, 0b10001, 0b01110}, // U
    {0b10001, 0b10001, 0b10001, 0b10001, 0b10001, 0b01010, 0b00100}, // V
    {0b10001, 0b10001, 0b10001, 0b10101, 0b10101, 0b10101, 0b01010}, // W
    {0b10001, 0b10001, 0b01010, 0b00100, 0b01010, 0b10001, 0b10001}, // X
    {0b10001, 0b10001, 0b01010, 0b00100, 0b00100, 0b00100, 0b00100}, // Y
    {0b11111, 0b00001, 0b00010, 0b00100, 0b01000, 0b10000, 0b11111}, // Z
}};

// Indexed by c - '0', so the entries must stay in the order 0 to 9.
constexpr std::array<Glyph, 10> kDigits{{
    {0b01110, 0b10001, 0b10011, 0b10101, 0b11001, 0b10001, 0b01110}, // 0
    {0b00100, 0b01100, 0b00100, 0b00100, 0b00100, 0b00100, 0b01110}, // 1
    {0b01110, 0b10001, 0b00001, 0b00010, 0b00100, 0b01000, 0b11111}, // 2
    {0b11111, 0b00010, 0b00100, 0b00010, 0b00001, 0b10001, 0b01110}, // 3
    {0b00010, 0b00110, 0b01010, 0b10010, 0b11111, 0b00010, 0b00010}, // 4
    {0b11111, 0b10000, 0b11110, 0b00001, 0b00001, 0b10001, 0b01110}, // 5
    {0b00110, 0b01000, 0b10000, 0b11110, 0b10001, 0b10001, 0b01110}, // 6
    {0b11111, 0b00001, 0b00010, 0b00100, 0b01000, 0b01000, 0b01000}, // 7
    {0b01110, 0b10001, 0b10001, 0b01110, 0b10001, 0b10001, 0b01110}, // 8
    {0b01110, 0b10001, 0b10001, 0b01111, 0b00001, 0b00010, 0b01100}, // 9
}};

// Stands in for a character without a glyph, which so leaves a visible mark instead of a gap.
constexpr Glyph kQuestion{0b01110, 0b10001, 0b00001, 0b00010, 0b00100, 0b00000, 0b00100};
constexpr Glyph kPlus{0b00000, 0b00100, 0b00100, 0b11111, 0b00100, 0b00100, 0b00000};
constexpr Glyph kMinus{0b00000, 0b00000, 0b00000, 0b11111, 0b00000, 0b00000, 0b00000};
constexpr Glyph kBang{0b00100, 0b00100, 0b00100, 0b00100, 0b00100, 0b00000, 0b00100};
// Has no bit set: a space paints nothing but still takes a full advance in Draw.
constexpr Glyph kSpace{};

// Works on single bytes, so each byte of a multi-byte UTF-8 character comes out as its own '?'.
const Glyph& GlyphOf(char c) {
    if (c >= 'a' && c <= 'z') return kLetters[static_cast<size_t>(c - 'a')];
    if (c >= 'A' && c <= 'Z') return kLetters[static_cast<size_t>(c - 'A')];
    if (c >= '0' && c <= '9') return kDigits[static_cast<size_t>(c - '0')];
    switch (c) {
    case '+': return kPlus;
    case '-': return kMinus;
    case '!': return kBang;
    case ' ': return kSpace;
    default: return kQuestion;
    }
}

} // namespace

int PixelFont::TextWidth(std::string_view text, int scale) {
    // Empty text must return early, or the formula below would give minus one gap.
    if (text.empty() || scale <= 0) return 0;
    // The gap after the last character is taken off again: two characters at scale 2 give 2 * 6 *
    // 2 - 2 = 22.
    return static_cast<int>(text.size()) * (kGlyphWidth + kSpacing) * scale - kSpacing * scale;
}

bool PixelFont::GlyphBit(char c, int column, int row) {
    // Outside the cell counts as unset; this also keeps the row index and the shift in range.
    if (column < 0 || column >= kGlyphWidth || row < 0 || row >= kGlyphHeight) return false;
    // Shifts the wanted column down to bit 0. In the top row of A, 0b01110, column 1 is shifted by
    // 3 and gives 1, while column 0 is shifted by 4 and gives 0.
    return (GlyphOf(c)[static_cast<size_t>(row)] >> (kGlyphWidth - 1 - column)) & 1u;
}

void PixelFont::Draw(RgbaImage& image, int x, int y, int scale, std::string_view text, Rgba8 color) {
    if (scale <= 0) return;
    for (size_t i = 0; i < text.size(); ++i) {
        // Left edge of this character's cell: with x 10 and scale 2 the third one starts at 10 + 2
        // * 6 * 2 = 34.
        const int gx = x + static_cast<int>(i) * (kGlyphWidth + kSpacing) * scale;
        for (int row = 0; row < kGlyphHeight; ++row) {
            for (int col = 0; col < kGlyphWidth; ++col) {
                if (!GlyphBit(text[i], col, row)) continue;
                for (int py = 0; py < scale; ++py) {
                    for (int px = 0; px < scale; ++px) {
                        // The blocks never overlap, so one call blends each picture pixel at most
                        // once and a translucent colour stays even.
                        image.Blend(gx + col * scale + px, y + row * scale + py, color);
                    }
                }
            }
        }
    }
}

} // namespace vellora::engine
