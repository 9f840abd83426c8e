/*
 * Turns sprite names into words and colours, and paints shapes into an RgbaImage. Names are cut up
 * by Words, and its lower-case pieces are what the word tests and the colour table compare;
 * NameColor falls back on a hash, so a name keeps its colour from run to run. Shapes are
 * predicates over pixel coordinates, returned as lambdas that own copies of their parameters. Fill
 * samples such a predicate and blends in either a flat colour or a paint function such as
 * Gradient.
 */
#pragma once
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Fnv1a.h"
#include "engine/render/RgbaImage.h"

// Drawing helpers of the generated sprite art, shared by its source files.
namespace vellora::engine::art {

inline constexpr Rgba8 kWhite{255, 255, 255, 255};
inline constexpr Rgba8 kInk{30, 24, 20, 255};

inline char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
inline bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }
inline bool IsAlnum(char c) { return IsDigit(c) || IsUpper(c) || (c >= 'a' && c <= 'z'); }

// Lower-case words of a name, split at separators, at camel case and
// between letters and digits.
inline std::vector<std::string> Words(std::string_view name) {
    std::vector<std::string> words;
    std::string word;
    for (size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        if (!IsAlnum(c)) {
            if (!word.empty()) words.push_back(std::move(word));
            // A moved-from string has an unspecified value; clearing it makes it a known empty
            // one.
            word.clear();
            continue;
        }
        if (!word.empty()) {
            // A non-empty word means the previous character was a letter or digit, so i is at
            // least 1 here.
            const char p = name[i - 1];
            const bool camel = IsUpper(c) && !IsUpper(p) && !IsDigit(p);
            const bool digitEdge = IsDigit(c) != IsDigit(p);
            if (camel || digitEdge) {
                words.push_back(std::move(word));
                word.clear();
            }
        }
        word.push_back(Lower(c));
    }
    if (!word.empty()) words.push_back(std::move(word));
    return words;
}

// Matches whole words exactly, so `w` has to be lower case when the list comes from Words.
inline bool HasWord(const std::vector<std::string>& words, std::string_view w) {
    return std::find(words.begin(), words.end(), w) != words.end();
}

// Rejoins the words left with underscores: "BananaBoxIcon" without "icon" gives "banana_box". The
// result is normalised even when nothing is dropped, and empty when every word is.
inline std::string StripWords(std::string_view name, std::initializer_list<std::string_view> drop) {
    std::string kept;
    for (const std::string& w : Words(name)) {
        if (std::find(drop.begin(), drop.end(), w) != drop.end()) continue;
        if (!kept.empty()) kept.push_back('_');
        kept += w;
    }
    return kept;
}

inline Rgba8 Mix(Rgba8 a, Rgba8 b, float t) {
    // Expects t in 0..1, which keeps the sum within a byte. y - x is computed as int and may be
    // negative; the 0.5 rounds, so 0 to 255 at t = 0.5 gives 128.
    auto m = [t](uint8_t x, uint8_t y) { return static_cast<uint8_t>(x + (y - x) * t + 0.5f); };
    return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), m(a.a, b.a)};
}
// The target takes c's own alpha, so only the colour channels move.
inline Rgba8 Lighten(Rgba8 c, float t) { return Mix(c, {255, 255, 255, c.a}, t); }
inline Rgba8 Darken(Rgba8 c, float t) { return Mix(c, {0, 0, 0, c.a}, t); }

// Hue is in degrees from 0 up to 360, s and v in 0..1. Hue 120, s 0.5, v 0.8 gives c = 0.4, x = 0
// and m = 0.4, hence (0.4, 0.8, 0.4).
inline Rgba8 FromHsv(float hue, float s, float v) {
    const float c = v * s;
    const float h = hue / 60.0f;
    const float x = c * (1.0f - std::fabs(std::fmod(h, 2.0f) - 1.0f));
    float r = 0, g = 0, b = 0;
    if (h < 1) r = c, g = x;
    else if (h < 2) r = x, g = c;
    else if (h < 3) g = c, b = x;
    else if (h < 4) g = x, b = c;
    else if (h < 5) r = x, b = c;
    else r = c, b = x;
    const float m = v - c;
    return Rgba8::FromFloats(r + m, g + m, b + m);
}

// The colour of a colour word in the name ("button_green"), if it has one.
inline std::optional<Rgba8> WordColor(std::string_view name) {
    struct Word {
        std::string_view word;
        Rgba8 color;
    };
    static constexpr std::array<Word, 11> kWords{{
        {"green", {76, 175, 80, 255}},
        {"red", {220, 64, 52, 255}},
        {"blue", {52, 120, 220, 255}},
        {"yellow", {240, 196, 40, 255}},
        {"orange", {245, 140, 30, 255}},
        {"purple", {150, 80, 200, 255}},
        {"grey", {140, 140, 140, 255}},
        {"gray", {140, 140, 140, 255}},
        {"white", {235, 235, 235, 255}},
        {"black", {50, 50, 50, 255}},
        {"pink", {240, 120, 170, 255}},
    }};
    const std::vector<std::string> words = Words(name);
    // Table order decides, not the order in the name: "red_green" is green.
    for (const Word& w : kWords)
        if (HasWord(words, w.word)) return w.color;
    return std::nullopt;
}

// The colour a name stands for: a stable hue from its hash, or the hue of a
// colour word in it.
inline Rgba8 NameColor(std::string_view name, bool honourColourWords) {
    if (honourColourWords)
        if (const auto worded = WordColor(name)) return *worded;
    // The hash sees the exact spelling, case included. Hue falls in 0..359, saturation in
    // 0.50..0.75 and value in 0.72..0.90.
    const uint32_t h = Fnv1a::Hash32(name);
    const float hue = static_cast<float>(h % 360u);
    const float sat = 0.50f + static_cast<float>(Fnv1a::Mix(h, 1) % 26u) / 100.0f;
    const float val = 0.72f + static_cast<float>(Fnv1a::Mix(h, 2) % 19u) / 100.0f;
    return FromHsv(hue, sat, val);
}

struct Point {
    float x, y;
};

// Fills the pixels for which `inside(x, y)` holds, with 4 x 4 samples per
// pixel for smooth edges; `color(x, y)` gives the paint.
template <typename Inside, typename Paint>
inline void Fill(RgbaImage& img, Inside inside, Paint color) {
    for (int py = 0; py < img.height; ++py) {
        for (int px = 0; px < img.width; ++px) {
            // The 16 samples sit at 1/8, 3/8, 5/8 and 7/8 on each axis, so 8 hits blend at half
            // strength. Paint is asked once, at the pixel's centre.
            int hits = 0;
            for (int sy = 0; sy < 4; ++sy)
                for (int sx = 0; sx < 4; ++sx) hits += inside(px + (sx + 0.5f) / 4.0f, py + (sy + 0.5f) / 4.0f) ? 1 : 0;
            if (hits > 0) img.Blend(px, py, color(px + 0.5f, py + 0.5f), hits / 16.0f);
        }
    }
}
// The more specialised overload, chosen for a plain Rgba8; the lambda it passes on selects the
// general one.
template <typename Inside>
inline void Fill(RgbaImage& img, Inside inside, Rgba8 color) {
    Fill(img, inside, [color](float, float) { return color; });
}

inline auto Circle(float cx, float cy, float r) {
    return [=](float x, float y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; };
}
inline auto Ellipse(float cx, float cy, float rx, float ry) {
    return [=](float x, float y) {
        const float dx = (x - cx) / rx, dy = (y - cy) / ry;
        return dx * dx + dy * dy <= 1.0f;
    };
}
inline auto RoundRect(float x0, float y0, float x1, float y1, float r) {
    return [=](float x, float y) {
        if (x < x0 || x > x1 || y < y0 || y > y1) return false;
        // The distance is taken to the nearest point of the rectangle inset by r, which rounds
        // only the corners. r may be at most half the shorter side, or std::clamp gets its bounds
        // reversed.
        const float cx = std::clamp(x, x0 + r, x1 - r), cy = std::clamp(y, y0 + r, y1 - r);
        return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
    };
}
inline auto Capsule(float ax, float ay, float bx, float by, float r) {
    return [=](float x, float y) {
        const float vx = bx - ax, vy = by - ay;
        const float len2 = vx * vx + vy * vy;
        // t is the nearest place on the segment from a to b; a segment of no length becomes a
        // circle around a.
        const float t = len2 > 0.0f ? std::clamp(((x - ax) * vx + (y - ay) * vy) / len2, 0.0f, 1.0f) : 0.0f;
        const float dx = x - (ax + t * vx), dy = y - (ay + t * vy);
        return dx * dx + dy * dy <= r * r;
    };
}
inline auto Polygon(std::vector<Point> pts) {
    return [pts = std::move(pts)](float x, float y) {
        bool in = false;
        // Even-odd rule: each edge crossed to the right of the point flips `in`. j trails i and
        // starts at the last point, which closes the outline; with no points it wraps, but the
        // loop never runs.
        for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
            if ((pts[i].y > y) != (pts[j].y > y) &&
                x < (pts[j].x - pts[i].x) * (y - pts[i].y) / (pts[j].y - pts[i].y) + pts[i].x)
                in = !in;
        }
        return in;
    };
}
// Vertical gradient from `top` to `bottom` over rows y0..y1.
inline auto Gradient(Rgba8 top, Rgba8 bottom, float y0, float y1) {
    // y0 and y1 must differ. Rows 10 to 30 give t = 0.25 at y = 15, and the clamp holds the end
    // colours beyond them.
    return [=](float, float y) { return Mix(top, bottom, std::clamp((y - y0) / (y1 - y0), 0.0f, 1.0f)); };
}

} // namespace vellora::engine::art
