#include "engine/render/SpriteArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "engine/Fnv1a.h"
#include "engine/Mathf.h"
#include "engine/text/PixelFont.h"

namespace vellora::engine {
namespace {

constexpr Rgba8 kWhite{255, 255, 255, 255};
constexpr Rgba8 kInk{30, 24, 20, 255};

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsAlnum(char c) { return IsDigit(c) || IsUpper(c) || (c >= 'a' && c <= 'z'); }

// Lower-case words of a name, split at separators, at camel case and
// between letters and digits.
std::vector<std::string> Words(std::string_view name) {
    std::vector<std::string> words;
    std::string word;
    for (size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        if (!IsAlnum(c)) {
            if (!word.empty()) words.push_back(std::move(word));
            word.clear();
            continue;
        }
        if (!word.empty()) {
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

bool HasWord(const std::vector<std::string>& words, std::string_view w) {
    return std::find(words.begin(), words.end(), w) != words.end();
}

std::string StripWords(std::string_view name, std::initializer_list<std::string_view> drop) {
    std::string kept;
    for (const std::string& w : Words(name)) {
        if (std::find(drop.begin(), drop.end(), w) != drop.end()) continue;
        if (!kept.empty()) kept.push_back('_');
        kept += w;
    }
    return kept;
}

Rgba8 Mix(Rgba8 a, Rgba8 b, float t) {
    auto m = [t](uint8_t x, uint8_t y) { return static_cast<uint8_t>(x + (y - x) * t + 0.5f); };
    return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), m(a.a, b.a)};
}
Rgba8 Lighten(Rgba8 c, float t) { return Mix(c, {255, 255, 255, c.a}, t); }
Rgba8 Darken(Rgba8 c, float t) { return Mix(c, {0, 0, 0, c.a}, t); }

Rgba8 FromHsv(float hue, float s, float v) {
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
std::optional<Rgba8> WordColor(std::string_view name) {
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
    for (const Word& w : kWords)
        if (HasWord(words, w.word)) return w.color;
    return std::nullopt;
}

// The colour a name stands for: a stable hue from its hash, or the hue of a
// colour word in it.
Rgba8 NameColor(std::string_view name, bool honourColourWords) {
    if (honourColourWords)
        if (const auto worded = WordColor(name)) return *worded;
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
void Fill(RgbaImage& img, Inside inside, Paint color) {
    for (int py = 0; py < img.height; ++py) {
        for (int px = 0; px < img.width; ++px) {
            int hits = 0;
            for (int sy = 0; sy < 4; ++sy)
                for (int sx = 0; sx < 4; ++sx) hits += inside(px + (sx + 0.5f) / 4.0f, py + (sy + 0.5f) / 4.0f) ? 1 : 0;
            if (hits > 0) img.Blend(px, py, color(px + 0.5f, py + 0.5f), hits / 16.0f);
        }
    }
}
template <typename Inside>
void Fill(RgbaImage& img, Inside inside, Rgba8 color) {
    Fill(img, inside, [color](float, float) { return color; });
}

auto Circle(float cx, float cy, float r) {
    return [=](float x, float y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; };
}
auto Ellipse(float cx, float cy, float rx, float ry) {
    return [=](float x, float y) {
        const float dx = (x - cx) / rx, dy = (y - cy) / ry;
        return dx * dx + dy * dy <= 1.0f;
    };
}
auto RoundRect(float x0, float y0, float x1, float y1, float r) {
    return [=](float x, float y) {
        if (x < x0 || x > x1 || y < y0 || y > y1) return false;
        const float cx = std::clamp(x, x0 + r, x1 - r), cy = std::clamp(y, y0 + r, y1 - r);
        return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
    };
}
auto Capsule(float ax, float ay, float bx, float by, float r) {
    return [=](float x, float y) {
        const float vx = bx - ax, vy = by - ay;
        const float len2 = vx * vx + vy * vy;
        const float t = len2 > 0.0f ? std::clamp(((x - ax) * vx + (y - ay) * vy) / len2, 0.0f, 1.0f) : 0.0f;
        const float dx = x - (ax + t * vx), dy = y - (ay + t * vy);
        return dx * dx + dy * dy <= r * r;
    };
}
auto Polygon(std::vector<Point> pts) {
    return [pts = std::move(pts)](float x, float y) {
        bool in = false;
        for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
            if ((pts[i].y > y) != (pts[j].y > y) &&
                x < (pts[j].x - pts[i].x) * (y - pts[i].y) / (pts[j].y - pts[i].y) + pts[i].x)
                in = !in;
        }
        return in;
    };
}
// Vertical gradient from `top` to `bottom` over rows y0..y1.
auto Gradient(Rgba8 top, Rgba8 bottom, float y0, float y1) {
    return [=](float, float y) { return Mix(top, bottom, std::clamp((y - y0) / (y1 - y0), 0.0f, 1.0f)); };
}

// Letters centred on (cx, cy) with a soft drop shadow.
void Letters(RgbaImage& img, std::string_view text, float cx, float cy, int scale, Rgba8 color = kWhite) {
    if (text.empty()) return;
    const int w = PixelFont::TextWidth(text, scale), h = PixelFont::kGlyphHeight * scale;
    const int x = static_cast<int>(std::lround(cx - w / 2.0f)), y = static_cast<int>(std::lround(cy - h / 2.0f));
    const int off = std::max(1, scale / 2);
    PixelFont::Draw(img, x + off, y + off, scale, text, {0, 0, 0, 90});
    PixelFont::Draw(img, x, y, scale, text, color);
}

RgbaImage MakeMissing() {
    RgbaImage img(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            img.Set(x, y, ((x / 8 + y / 8) % 2 == 0) ? Rgba8{255, 0, 255, 255} : Rgba8{0, 0, 0, 255});
    return img;
}

RgbaImage MakeIcon(std::string_view name, int s) {
    RgbaImage img(s, s);
    const Rgba8 base = NameColor(name, false);
    const float c = s / 2.0f;
    Fill(img, Circle(c, c, s * 0.46f), Darken(base, 0.4f));
    Fill(img, Circle(c, c, s * 0.41f), Gradient(Lighten(base, 0.25f), Darken(base, 0.1f), s * 0.1f, s * 0.9f));
    Fill(img, Ellipse(s * 0.38f, s * 0.30f, s * 0.16f, s * 0.09f), Rgba8{255, 255, 255, 70});
    Letters(img, SpriteArt::Initials(StripWords(name, {"symbol", "large", "icon"}), 1), c, c, s / 16);
    return img;
}

RgbaImage MakeCoin(int s) {
    RgbaImage img(s, s);
    const float c = s / 2.0f;
    const auto ring = [c](float inner, float outer) {
        return [=](float x, float y) {
            const float d2 = (x - c) * (x - c) + (y - c) * (y - c);
            return d2 >= inner * inner && d2 <= outer * outer;
        };
    };
    Fill(img, Circle(c, c, s * 0.46f), Rgba8{150, 96, 14, 255});
    Fill(img, Circle(c, c, s * 0.41f), Gradient({255, 226, 96, 255}, {226, 158, 28, 255}, s * 0.1f, s * 0.9f));
    Fill(img, ring(s * 0.27f, s * 0.31f), Rgba8{196, 130, 22, 255});
    Fill(img, Circle(c, c, s * 0.2f), Rgba8{240, 186, 52, 255});
    Fill(img, Ellipse(s * 0.36f, s * 0.27f, s * 0.14f, s * 0.07f), Rgba8{255, 255, 255, 110});
    return img;
}

RgbaImage MakeGem(std::string_view name, int s) {
    RgbaImage img(s, s);
    const Rgba8 base = NameColor(name, true);
    auto at = [s](float x, float y) { return Point{x * s, y * s}; };
    const float k = 1.06f; // outline: the same stone, a little larger
    auto grow = [&](Point p) { return Point{(p.x - s / 2.0f) * k + s / 2.0f, (p.y - s / 2.0f) * k + s / 2.0f}; };
    const std::vector<Point> outline{at(0.19f, 0.34f), at(0.34f, 0.16f), at(0.66f, 0.16f), at(0.81f, 0.34f),
                                     at(0.5f, 0.86f)};
    std::vector<Point> bigger;
    for (const Point& p : outline) bigger.push_back(grow(p));
    Fill(img, Polygon(bigger), Darken(base, 0.45f));
    Fill(img, Polygon(outline), Darken(base, 0.1f));
    Fill(img, Polygon({at(0.19f, 0.34f), at(0.34f, 0.16f), at(0.66f, 0.16f), at(0.81f, 0.34f)}), Lighten(base, 0.3f));
    Fill(img, Polygon({at(0.35f, 0.34f), at(0.65f, 0.34f), at(0.5f, 0.86f)}), Lighten(base, 0.12f));
    Letters(img, SpriteArt::Initials(StripWords(name, {"symbol", "large", "icon"}), 1), s * 0.5f, s * 0.46f, s / 24);
    return img;
}

RgbaImage MakeBox(std::string_view name, int s) {
    RgbaImage img(s, s);
    const std::vector<std::string> words = Words(name);
    const std::string good = StripWords(name, {"box", "box2", "front", "iso"});
    const Rgba8 base = NameColor(good.empty() ? name : std::string_view(good), false);
    const Rgba8 edge = Darken(base, 0.45f);
    if (HasWord(words, "iso")) {
        auto at = [s](float x, float y) { return Point{x * s, y * s}; };
        const Point top{0.5f, 0.08f}, right{0.92f, 0.29f}, mid{0.5f, 0.5f}, left{0.08f, 0.29f};
        const Point leftLow{0.08f, 0.72f}, low{0.5f, 0.93f}, rightLow{0.92f, 0.72f};
        Fill(img, Polygon({at(top.x, top.y), at(right.x, right.y), at(mid.x, mid.y), at(left.x, left.y)}),
             Lighten(base, 0.3f));
        Fill(img, Polygon({at(left.x, left.y), at(mid.x, mid.y), at(low.x, low.y), at(leftLow.x, leftLow.y)}), base);
        Fill(img, Polygon({at(mid.x, mid.y), at(right.x, right.y), at(rightLow.x, rightLow.y), at(low.x, low.y)}),
             Darken(base, 0.25f));
        const float w = s * 0.018f;
        for (auto [a, b] : std::array<std::pair<Point, Point>, 9>{{{top, right},
                                                                   {right, mid},
                                                                   {mid, left},
                                                                   {left, top},
                                                                   {left, leftLow},
                                                                   {leftLow, low},
                                                                   {low, rightLow},
                                                                   {rightLow, right},
                                                                   {mid, low}}})
            Fill(img, Capsule(a.x * s, a.y * s, b.x * s, b.y * s, w), edge);
        return img;
    }
    const float m = s * 0.06f;
    Fill(img, RoundRect(m, m, s - m, s - m, s * 0.07f), edge);
    const float in = s * 0.14f;
    Fill(img, RoundRect(in, in, s - in, s - in, s * 0.03f), Gradient(Lighten(base, 0.15f), base, in, s - in));
    Fill(img, RoundRect(in, s * 0.47f, s - in, s * 0.53f, 0.0f), Darken(base, 0.15f));
    Letters(img, SpriteArt::Initials(good, 1), s / 2.0f, s / 2.0f, std::max(1, s / 24));
    return img;
}

RgbaImage MakeBar(std::string_view name, int w, int h, float radius, float lip) {
    RgbaImage img(w, h);
    const Rgba8 base = NameColor(name, true);
    Fill(img, RoundRect(1, 1, w - 1.0f, h - 1.0f, radius), Darken(base, 0.45f));
    Fill(img, RoundRect(3, 3, w - 3.0f, h - 3.0f - lip, radius - 2),
         Gradient(Lighten(base, 0.3f), base, 3, h - 3.0f - lip));
    return img;
}

RgbaImage MakePanel(std::string_view name, int s) {
    RgbaImage img(s, s);
    const Rgba8 base = NameColor(name, true);
    Fill(img, RoundRect(1, 1, s - 1.0f, s - 1.0f, 24), Darken(base, 0.4f));
    Fill(img, RoundRect(5, 5, s - 5.0f, s - 5.0f, 20), Lighten(base, 0.75f));
    return img;
}

RgbaImage MakeGlow(int s) {
    RgbaImage img(s, s);
    const float c = s / 2.0f;
    for (int y = 0; y < s; ++y) {
        for (int x = 0; x < s; ++x) {
            const float d = std::min(1.0f, std::hypot(x + 0.5f - c, y + 0.5f - c) / c);
            img.Set(x, y, {255, 255, 255, Rgba8::ToByte((1.0f - d) * (1.0f - d))});
        }
    }
    return img;
}

RgbaImage MakeGeneric(std::string_view name, int s) {
    RgbaImage img(s, s);
    const Rgba8 base = NameColor(name, false);
    Fill(img, RoundRect(4, 4, s - 4.0f, s - 4.0f, 20), Darken(base, 0.35f));
    Fill(img, RoundRect(9, 9, s - 9.0f, s - 9.0f, 15), Gradient(Lighten(base, 0.2f), base, 9, s - 9.0f));
    const std::string initials = SpriteArt::Initials(name, 2);
    Letters(img, initials, s / 2.0f, s / 2.0f, initials.size() > 1 ? s / 16 : s / 13);
    return img;
}

RgbaImage MakeIsland(std::string_view name, int w, int h) {
    RgbaImage img(w, h);
    const uint32_t hash = Fnv1a::Hash32(name);
    const float phase[3] = {static_cast<float>(hash % 628u) / 100.0f,
                            static_cast<float>(Fnv1a::Mix(hash, 1) % 628u) / 100.0f,
                            static_cast<float>(Fnv1a::Mix(hash, 2) % 628u) / 100.0f};
    struct Meadow {
        float x, y, r;
    };
    std::array<Meadow, 5> meadows{};
    for (uint32_t i = 0; i < meadows.size(); ++i) {
        const uint32_t m = Fnv1a::Mix(hash, 10 + i);
        meadows[i] = {w * (0.05f + 0.9f * static_cast<float>(m % 101u) / 100.0f),
                      h * (0.05f + 0.9f * static_cast<float>((m / 101u) % 101u) / 100.0f),
                      std::min(w, h) * (0.06f + static_cast<float>((m / 10201u) % 7u) / 100.0f)};
    }
    const float cx = w / 2.0f, cy = h / 2.0f;
    // The coast's distance from the centre by angle is 1 at the sand's edge
    // and the shallows stay inside the picture; edges are smoothed over about
    // a pixel of that distance.
    const float perPixel = 1.0f / std::min(cx, cy);
    auto cover = [perPixel](float d, float edge) { return std::clamp((edge - d) / perPixel + 0.5f, 0.0f, 1.0f); };
    const Rgba8 shallows{150, 220, 230, 110}, sand{236, 214, 160, 255}, meadow{80, 146, 62, 255};
    for (int py = 0; py < h; ++py) {
        const Rgba8 grass = Mix(Rgba8{120, 186, 88, 255}, Rgba8{92, 160, 70, 255}, static_cast<float>(py) / h);
        for (int px = 0; px < w; ++px) {
            const float x = px + 0.5f, y = py + 0.5f;
            const float u = (x - cx) / cx, v = (y - cy) / cy;
            const float a = std::atan2(v, u);
            const float r = 0.80f + 0.04f * std::sin(3.0f * a + phase[0]) + 0.03f * std::sin(5.0f * a + phase[1]) +
                            0.02f * std::sin(7.0f * a + phase[2]);
            const float d = std::sqrt(u * u + v * v) / r;
            if (d > 1.1f) continue;
            img.Blend(px, py, shallows, cover(d, 1.06f));
            img.Blend(px, py, sand, cover(d, 1.0f));
            const float inland = cover(d, 0.88f);
            if (inland <= 0.0f) continue;
            img.Blend(px, py, grass, inland);
            for (const Meadow& m : meadows)
                if (d < 0.8f && Circle(m.x, m.y, m.r)(x, y)) img.Blend(px, py, meadow, cover(d, 0.8f));
        }
    }
    return img;
}

RgbaImage MakePlanks(int s) {
    RgbaImage img(s, s);
    const Rgba8 wood{164, 116, 68, 255}, seam{96, 62, 34, 255};
    Fill(img, RoundRect(0, 0, static_cast<float>(s), static_cast<float>(s), 0.0f),
         Gradient(Lighten(wood, 0.12f), wood, 0.0f, static_cast<float>(s)));
    const float board = s / 3.0f;
    for (int i = 1; i < 3; ++i)
        Fill(img, RoundRect(0, i * board - 1.5f, static_cast<float>(s), i * board + 1.5f, 0.0f), seam);
    for (int i = 0; i < 3; ++i)
        for (float x : {s * 0.12f, s * 0.88f}) Fill(img, Circle(x, (i + 0.5f) * board, s * 0.025f), seam);
    Fill(img, RoundRect(0, 0, 3, static_cast<float>(s), 0.0f), seam);
    Fill(img, RoundRect(s - 3.0f, 0, static_cast<float>(s), static_cast<float>(s), 0.0f), seam);
    return img;
}

RgbaImage MakeBoat(std::string_view name, int w, int h) {
    RgbaImage img(w, h);
    const Rgba8 base = NameColor(name, false);
    auto at = [w, h](float x, float y) { return Point{x * w, y * h}; };
    Fill(img, Capsule(w * 0.48f, h * 0.08f, w * 0.48f, h * 0.50f, w * 0.012f), kInk);
    Fill(img, Polygon({at(0.50f, 0.10f), at(0.50f, 0.42f), at(0.74f, 0.42f)}), Rgba8{245, 242, 232, 255});
    Fill(img, RoundRect(w * 0.22f, h * 0.28f, w * 0.46f, h * 0.56f, w * 0.02f), Lighten(base, 0.1f));
    for (float x : {0.27f, 0.37f})
        Fill(img, RoundRect(w * x, h * 0.34f, w * (x + 0.06f), h * 0.44f, 2.0f), Rgba8{210, 236, 250, 255});
    Fill(img, Polygon({at(0.02f, 0.52f), at(0.98f, 0.52f), at(0.84f, 0.92f), at(0.14f, 0.92f)}), Darken(base, 0.45f));
    Fill(img, Polygon({at(0.04f, 0.55f), at(0.96f, 0.55f), at(0.94f, 0.61f), at(0.06f, 0.61f)}), kWhite);
    Letters(img, SpriteArt::Initials(name, 3), w * 0.5f, h * 0.76f, std::max(1, h / 40));
    return img;
}

RgbaImage MakeBuilding(std::string_view name, int s) {
    RgbaImage img(s, s);
    const Rgba8 base = NameColor(name, false);
    auto at = [s](float x, float y) { return Point{x * s, y * s}; };
    Fill(img, RoundRect(s * 0.14f, s * 0.40f, s * 0.86f, s * 0.94f, s * 0.03f), Darken(base, 0.4f));
    Fill(img, RoundRect(s * 0.17f, s * 0.42f, s * 0.83f, s * 0.91f, s * 0.02f),
         Gradient(Lighten(base, 0.25f), base, s * 0.42f, s * 0.91f));
    Fill(img, Polygon({at(0.06f, 0.46f), at(0.5f, 0.08f), at(0.94f, 0.46f)}), Rgba8{150, 60, 44, 255});
    Fill(img, Polygon({at(0.14f, 0.43f), at(0.5f, 0.13f), at(0.86f, 0.43f)}), Rgba8{190, 84, 58, 255});
    Fill(img, RoundRect(s * 0.43f, s * 0.70f, s * 0.57f, s * 0.91f, s * 0.02f), Darken(base, 0.55f));
    for (float x : {0.24f, 0.64f})
        Fill(img, RoundRect(s * x, s * 0.70f, s * (x + 0.12f), s * 0.80f, 2.0f), Rgba8{220, 240, 250, 255});
    Letters(img, SpriteArt::Initials(name, 2), s * 0.5f, s * 0.56f, std::max(1, s / 40));
    return img;
}

// Parts of the character rig. Skin and hair parts are near white so that the
// rig's skin and hair tints colour them; clothes take the sheet's colour.
RgbaImage MakeCharacterPart(std::string_view name) {
    constexpr int s = 64;
    RgbaImage img(s, s);
    const std::vector<std::string> w = Words(name);
    auto has = [&](std::string_view word) { return HasWord(w, word); };
    const Rgba8 skin{250, 246, 242, 255}, hair{236, 236, 236, 255}, dark{40, 32, 30, 255};
    const size_t cut = name.rfind('_');
    const Rgba8 cloth = NameColor(cut == std::string_view::npos ? name : name.substr(0, cut), false);

    if (has("eyes")) {
        for (float x : {22.0f, 42.0f}) {
            Fill(img, Circle(x, 32, 6), dark);
            Fill(img, Circle(x - 2, 30, 2), kWhite);
        }
    } else if (has("eyebrows")) {
        Fill(img, Capsule(14, 28, 27, 25, 2.5f), dark);
        Fill(img, Capsule(37, 25, 50, 28, 2.5f), dark);
    } else if (has("mouth")) {
        Fill(img, Capsule(22, 38, 42, 38, 3.0f), Rgba8{150, 50, 50, 255});
        Fill(img, Capsule(25, 41, 39, 41, 3.0f), Rgba8{150, 50, 50, 255});
    } else if (has("nose")) {
        Fill(img, Ellipse(32, 34, 6, 8), Darken(skin, 0.08f));
    } else if (has("glasses")) {
        for (float x : {22.0f, 42.0f}) {
            Fill(img, Circle(x, 32, 9), dark);
            Fill(img, Circle(x, 32, 6.5f), Rgba8{200, 230, 255, 110});
        }
        Fill(img, Capsule(29, 31, 35, 31, 1.5f), dark);
    } else if (has("scars")) {
        Fill(img, Capsule(18, 22, 28, 40, 1.5f), Rgba8{170, 90, 90, 255});
        Fill(img, Capsule(40, 24, 46, 36, 1.5f), Rgba8{170, 90, 90, 255});
    } else if (has("moustache")) {
        Fill(img, Capsule(18, 38, 30, 35, 4.0f), hair);
        Fill(img, Capsule(34, 35, 46, 38, 4.0f), hair);
    } else if (has("beard")) {
        Fill(
            img, [&](float x, float y) { return y > 30 && Ellipse(32, 32, 24, 26)(x, y); }, hair);
    } else if (has("mask")) {
        Fill(img, RoundRect(12, 24, 52, 40, 6), Darken(cloth, 0.2f));
    } else if (has("bag") || has("backpack")) {
        Fill(img, RoundRect(12, 10, 52, 58, 10), Darken(cloth, 0.3f));
        Fill(img, RoundRect(16, 30, 48, 40, 3), Darken(cloth, 0.5f));
    } else if (has("hand") || has("finger") || has("head") || has("face")) {
        Fill(img, Circle(32, 32, has("finger") ? 7.0f : has("hand") ? 11.0f : 26.0f), skin);
    } else if (has("torso")) {
        Fill(img, RoundRect(12, 6, 52, 58, 10), Gradient(Lighten(cloth, 0.15f), cloth, 6, 58));
    } else if (has("pelvis")) {
        Fill(img, RoundRect(14, 16, 50, 48, 8), Darken(cloth, 0.15f));
    } else if (has("arm") || has("forearm") || has("sleeve") || has("leg") || has("shin")) {
        const bool leg = has("leg") || has("shin");
        const float r = has("sleeve") ? 12.0f : leg ? 11.0f : 9.0f;
        Fill(img, Capsule(32, 8 + r / 2, 32, 56 - r / 2, r), leg ? Darken(cloth, 0.25f) : cloth);
    } else {
        // Hair styles ("PushedBack", "Mohawk" ...) and anything else of the rig.
        Fill(
            img, [](float x, float y) { return y < 40 && Ellipse(32, 36, 28, 28)(x, y); }, hair);
    }
    return img;
}

RgbaImage MakeDisc(std::string_view name, int s) {
    RgbaImage img(s, s);
    const Rgba8 base = WordColor(name).value_or(Rgba8{62, 104, 168, 255});
    const float c = s / 2.0f;
    Fill(img, Circle(c, c, s * 0.48f), Darken(base, 0.5f));
    Fill(img, Circle(c, c, s * 0.43f), Gradient(Lighten(base, 0.3f), Darken(base, 0.1f), s * 0.07f, s * 0.93f));
    Fill(img, Ellipse(c, s * 0.3f, s * 0.26f, s * 0.1f), Rgba8{255, 255, 255, 50});
    return img;
}

RgbaImage MakeRing(int s) {
    RgbaImage img(s, s);
    const float c = s / 2.0f;
    Fill(
        img, [&](float x, float y) { return Circle(c, c, s * 0.48f)(x, y) && !Circle(c, c, s * 0.40f)(x, y); }, kWhite);
    return img;
}

RgbaImage MakeArrow(std::string_view name, int s) {
    RgbaImage img(s, s);
    const Rgba8 base = WordColor(name).value_or(Rgba8{90, 200, 80, 255});
    const bool twice = HasWord(Words(name), "double");
    auto arrow = [&](float top, float height) {
        auto at = [s](float x, float y) { return Point{x * s, y * s}; };
        const float mid = top + height * 0.5f, bottom = top + height;
        return Polygon({at(0.5f, top), at(0.88f, mid), at(0.66f, mid), at(0.66f, bottom), at(0.34f, bottom),
                        at(0.34f, mid), at(0.12f, mid)});
    };
    const std::vector<std::pair<float, float>> shapes =
        twice ? std::vector<std::pair<float, float>>{{0.04f, 0.5f}, {0.46f, 0.5f}}
              : std::vector<std::pair<float, float>>{{0.06f, 0.88f}};
    for (const auto& [top, height] : shapes) {
        // A dark edge: the same arrow a little lower and wider behind it.
        Fill(
            img,
            [&, top = top, height = height](float x, float y) {
                return arrow(top, height)(0.5f * s + (x - 0.5f * s) * 0.9f, y - s * 0.02f) ||
                       arrow(top, height)(0.5f * s + (x - 0.5f * s) * 0.9f, y + s * 0.02f);
            },
            Darken(base, 0.55f));
        Fill(img, arrow(top, height), Gradient(Lighten(base, 0.3f), base, top * s, (top + height) * s));
    }
    return img;
}

RgbaImage MakePadlock(int s) {
    RgbaImage img(s, s);
    const Rgba8 metal{236, 190, 60, 255}, dark{110, 80, 20, 255};
    Fill(
        img,
        [&](float x, float y) {
            return Circle(s * 0.5f, s * 0.42f, s * 0.27f)(x, y) && !Circle(s * 0.5f, s * 0.42f, s * 0.17f)(x, y) &&
                   y < s * 0.5f;
        },
        Rgba8{170, 170, 180, 255});
    Fill(img, RoundRect(s * 0.18f, s * 0.44f, s * 0.82f, s * 0.94f, s * 0.08f), dark);
    Fill(img, RoundRect(s * 0.22f, s * 0.47f, s * 0.78f, s * 0.90f, s * 0.06f),
         Gradient(Lighten(metal, 0.2f), metal, s * 0.47f, s * 0.9f));
    Fill(img, Circle(s * 0.5f, s * 0.63f, s * 0.07f), dark);
    Fill(img, RoundRect(s * 0.47f, s * 0.63f, s * 0.53f, s * 0.78f, s * 0.02f), dark);
    return img;
}

RgbaImage MakeStar(std::string_view name, int s) {
    RgbaImage img(s, s);
    const Rgba8 base = WordColor(name).value_or(Rgba8{250, 200, 40, 255});
    auto star = [s](float outer, float inner) {
        std::vector<Point> pts;
        for (int i = 0; i < 10; ++i) {
            const float a = -1.5707964f + static_cast<float>(i) * 0.62831855f;
            const float r = (i % 2 == 0 ? outer : inner) * s;
            pts.push_back({s * 0.5f + r * std::cos(a), s * 0.53f + r * std::sin(a)});
        }
        return Polygon(std::move(pts));
    };
    if (HasWord(Words(name), "token")) {
        const Rgba8 disc = NameColor(name, true);
        Fill(img, Circle(s * 0.5f, s * 0.5f, s * 0.47f), Darken(disc, 0.4f));
        Fill(img, Circle(s * 0.5f, s * 0.5f, s * 0.42f),
             Gradient(Lighten(disc, 0.25f), Darken(disc, 0.1f), s * 0.1f, s * 0.9f));
        Fill(img, star(0.3f, 0.13f), kWhite);
        return img;
    }
    Fill(img, star(0.49f, 0.22f), Darken(base, 0.5f));
    Fill(img, star(0.42f, 0.18f), Gradient(Lighten(base, 0.35f), base, s * 0.1f, s * 0.9f));
    return img;
}

} // namespace

std::string SpriteArt::Initials(std::string_view name, size_t count) {
    std::string out;
    for (const std::string& w : Words(name)) {
        if (out.size() >= count) break;
        const char c = w.front();
        out.push_back(c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c);
    }
    return out;
}

SpriteArt::Style SpriteArt::GuessStyle(std::string_view name) {
    if (name == kMissingSpriteName) return Style::Missing;
    const std::vector<std::string> w = Words(name);
    auto has = [&](std::string_view word) { return HasWord(w, word); };
    if (has("symbol") || has("icon")) return (has("gem") || has("gems")) ? Style::Gem : Style::Icon;
    if (has("gem") || has("gems") || has("diamond")) return Style::Gem;
    if (!w.empty() && (w.front() == "box" || (w.size() > 1 && w[0] == "box" && w[1] == "2")) &&
        (has("front") || has("iso")))
        return Style::GoodsBox;
    if (has("button") || has("btn")) return Style::Button;
    if (has("bar") || has("fill") || has("filler") || has("slider") || has("progress")) return Style::Bar;
    if (has("panel") || has("frame") || has("window") || has("popup")) return Style::Panel;
    if (has("glow") || has("light") || has("particle")) return Style::Glow;
    return Style::Generic;
}

SpriteArt::Border SpriteArt::SliceBorder(Style style) {
    switch (style) {
    case Style::Button: return {44, 44, 44, 44};
    case Style::Bar: return {16, 15, 16, 15};
    case Style::Panel: return {32, 32, 32, 32};
    default: return {};
    }
}

int SpriteArt::DefaultWidth(Style style) {
    switch (style) {
    case Style::Button: return 192;
    case Style::Bar: return 64;
    case Style::GoodsBox:
    case Style::Panel: return 96;
    case Style::CharacterPart:
    case Style::Glow:
    case Style::Missing: return 64;
    case Style::Island: return 768;
    case Style::Planks: return 96;
    case Style::Boat:
    case Style::Building: return 192;
    case Style::Disc:
    case Style::Ring: return 128;
    case Style::Arrow:
    case Style::Padlock:
    case Style::Star: return 64;
    default: return 128;
    }
}

SpriteArt::Size SpriteArt::PictureSize(std::string_view name, Style style) {
    if (style == Style::Auto) style = GuessStyle(name);
    switch (style) {
    case Style::Icon:
    case Style::Gem:
    case Style::Coin: {
        const int s = HasWord(Words(name), "large") ? 256 : 128;
        return {s, s};
    }
    case Style::Button: return {192, 96};
    case Style::Bar: return {64, 32};
    case Style::GoodsBox:
    case Style::Panel: return {96, 96};
    case Style::CharacterPart:
    case Style::Glow:
    case Style::Missing: return {64, 64};
    case Style::Island: return {768, 576};
    case Style::Planks: return {96, 96};
    case Style::Boat: return {192, 128};
    case Style::Building: return {192, 192};
    case Style::Disc:
    case Style::Ring: return {128, 128};
    case Style::Arrow:
    case Style::Padlock:
    case Style::Star: return {64, 64};
    case Style::Auto:
    case Style::Generic: break;
    }
    return {128, 128};
}

SpriteArt::Picture SpriteArt::Generate(std::string_view name, Style style) {
    if (style == Style::Auto) style = GuessStyle(name);
    const Size size = PictureSize(name, style);
    Picture p;
    p.border = SliceBorder(style);
    switch (style) {
    case Style::Icon: p.image = MakeIcon(name, size.width); break;
    case Style::Gem: p.image = MakeGem(name, size.width); break;
    case Style::GoodsBox: p.image = MakeBox(name, size.width); break;
    case Style::Button: p.image = MakeBar(name, size.width, size.height, 40.0f, 6.0f); break;
    case Style::Bar: p.image = MakeBar(name, size.width, size.height, 14.0f, 0.0f); break;
    case Style::Panel: p.image = MakePanel(name, size.width); break;
    case Style::CharacterPart: p.image = MakeCharacterPart(name); break;
    case Style::Glow: p.image = MakeGlow(size.width); break;
    case Style::Missing: p.image = MakeMissing(); break;
    case Style::Island: p.image = MakeIsland(name, size.width, size.height); break;
    case Style::Planks: p.image = MakePlanks(size.width); break;
    case Style::Boat: p.image = MakeBoat(name, size.width, size.height); break;
    case Style::Building: p.image = MakeBuilding(name, size.width); break;
    case Style::Disc: p.image = MakeDisc(name, size.width); break;
    case Style::Ring: p.image = MakeRing(size.width); break;
    case Style::Arrow: p.image = MakeArrow(name, size.width); break;
    case Style::Padlock: p.image = MakePadlock(size.width); break;
    case Style::Coin: p.image = MakeCoin(size.width); break;
    case Style::Star: p.image = MakeStar(name, size.width); break;
    case Style::Auto:
    case Style::Generic: p.image = MakeGeneric(name, size.width); break;
    }
    return p;
}

} // namespace vellora::engine
