/*
 * Turns a name and a style into a picture by painting simple shapes back to front on a transparent
 * canvas, with colours, initials and coastlines taken from the name. Generate is the way in: it
 * resolves Auto through GuessStyle, takes the canvas size from PictureSize and hands over to one
 * Make function or to the character and portrait code. PictureSize, Pivot and SliceBorder draw
 * nothing, so a Sprite can be laid out before its picture exists, and they have to agree with what
 * the Make functions paint. Generate sets lettersMirrored for the length of a call, and Letters
 * reads it.
 */
#include "engine/render/SpriteArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "engine/Fnv1a.h"
#include "engine/Mathf.h"
#include "engine/render/SpriteArtCharacter.h"
#include "engine/render/SpriteArtPortrait.h"
#include "engine/render/SpriteArtShapes.h"
#include "engine/text/PixelFont.h"

namespace vellora::engine {
namespace {

using namespace art;

// Set while Generate draws the picture a mirrored sprite shows.
bool lettersMirrored = false;

// Letters centred on (cx, cy) with a soft drop shadow. For a mirrored
// sprite they go in mirrored, so that they read left to right on screen.
void Letters(RgbaImage& img, std::string_view text, float cx, float cy, int scale, Rgba8 color = kWhite) {
    // Initials gives an empty text when a name has no words left, as for a box named only by its
    // box words; the picture then simply has no letter.
    if (text.empty()) return;
    const int w = PixelFont::TextWidth(text, scale), h = PixelFont::kGlyphHeight * scale;
    // Glyphs are placed at whole pixels, so the corner is rounded: a text 35 wide centred on 64
    // starts at 46.5, rounded to 47.
    const int x = static_cast<int>(std::lround(cx - w / 2.0f)), y = static_cast<int>(std::lround(cy - h / 2.0f));
    // The shadow moves with the letter size, 4 pixels at scale 8, and by at least 1, since scale 1
    // would halve to 0 and hide it under the letters.
    const int off = std::max(1, scale / 2);
    // The mirrored letters need a layer of their own: flipping the picture itself would also turn
    // the shapes already painted under them.
    RgbaImage layer(img.width, img.height);
    RgbaImage& target = lettersMirrored ? layer : img;
    PixelFont::Draw(target, x + off, y + off, scale, text, {0, 0, 0, 90});
    PixelFont::Draw(target, x, y, scale, text, color);
    if (!lettersMirrored) return;
    // Column 0 takes the layer's last column, and so on. Text centred on cx thus lands around
    // width - cx; the calls in this file all centre on the middle column, where the letters keep
    // their place.
    for (int py = 0; py < img.height; ++py)
        for (int px = 0; px < img.width; ++px)
            if (const Rgba8 c = layer.At(img.width - 1 - px, py); c.a > 0) img.Blend(px, py, c);
}

// The size is fixed here and again in PictureSize, and the two must stay equal because Generate
// passes none in.
RgbaImage MakeMissing() {
    RgbaImage img(64, 64);
    // Squares of 8 pixels: at (0, 0) the sum is 0 and even, so magenta; at (8, 0) it is 1, so
    // black; at (8, 8) it is 2 and magenta again.
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            img.Set(x, y, ((x / 8 + y / 8) % 2 == 0) ? Rgba8{255, 0, 255, 255} : Rgba8{0, 0, 0, 255});
    return img;
}

// A dark disc with a slightly smaller bright one on top, which leaves a rim of 0.05 of the
// picture, 6.4 pixels at 128. All measures scale with s, so a large icon is the same drawing at
// 256.
RgbaImage MakeIcon(std::string_view name, int s) {
    RgbaImage img(s, s);
    const Rgba8 base = NameColor(name, false);
    const float c = s / 2.0f;
    Fill(img, Circle(c, c, s * 0.46f), Darken(base, 0.4f));
    Fill(img, Circle(c, c, s * 0.41f), Gradient(Lighten(base, 0.25f), Darken(base, 0.1f), s * 0.1f, s * 0.9f));
    Fill(img, Ellipse(s * 0.38f, s * 0.30f, s * 0.16f, s * 0.09f), Rgba8{255, 255, 255, 70});
    // The words that only tell the kind of picture are taken out first, so that the letter comes
    // from the thing itself. The scale follows the size: 8 at 128 pixels, 16 at 256.
    Letters(img, SpriteArt::Initials(StripWords(name, {"symbol", "large", "icon"}), 1), c, c, s / 16);
    return img;
}

RgbaImage MakeCoin(int s) {
    RgbaImage img(s, s);
    const float c = s / 2.0f;
    // Makes a test for the band between two radii. It compares squared distances and so needs no
    // root, and the inner function copies the radii because it outlives the call that received
    // them.
    const auto ring = [c](float inner, float outer) {
        return [=](float x, float y) {
            const float d2 = (x - c) * (x - c) + (y - c) * (y - c);
            return d2 >= inner * inner && d2 <= outer * outer;
        };
    };
    Fill(img, Circle(c, c, s * 0.46f), Rgba8{150, 96, 14, 255});
    Fill(img, Circle(c, c, s * 0.41f), Gradient({255, 226, 96, 255}, {226, 158, 28, 255}, s * 0.1f, s * 0.9f));
    // The groove lies on the bright face and has to come after it; at 128 pixels it runs from
    // radius 34.56 to 39.68, outside the raised middle of radius 25.6.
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
    // Scales a point away from the picture's centre. At 128 pixels a y of 20.48 becomes (20.48 -
    // 64) * 1.06 + 64, about 17.9, so the dark stone shows some 2.6 pixels above the bright one.
    auto grow = [&](Point p) { return Point{(p.x - s / 2.0f) * k + s / 2.0f, (p.y - s / 2.0f) * k + s / 2.0f}; };
    // The corners go round the stone in order, which the polygon needs; the first four are also
    // the crown painted lighter below.
    const std::vector<Point> outline{at(0.19f, 0.34f), at(0.34f, 0.16f), at(0.66f, 0.16f), at(0.81f, 0.34f),
                                     at(0.5f, 0.86f)};
    std::vector<Point> bigger;
    for (const Point& p : outline) bigger.push_back(grow(p));
    Fill(img, Polygon(bigger), Darken(base, 0.45f));
    Fill(img, Polygon(outline), Darken(base, 0.1f));
    Fill(img, Polygon({at(0.19f, 0.34f), at(0.34f, 0.16f), at(0.66f, 0.16f), at(0.81f, 0.34f)}), Lighten(base, 0.3f));
    Fill(img, Polygon({at(0.35f, 0.34f), at(0.65f, 0.34f), at(0.5f, 0.86f)}), Lighten(base, 0.12f));
    // Set a little above the middle, since the stone is wide at the top and runs to a point at the
    // bottom.
    Letters(img, SpriteArt::Initials(StripWords(name, {"symbol", "large", "icon"}), 1), s * 0.5f, s * 0.46f, s / 24);
    return img;
}

RgbaImage MakeBox(std::string_view name, int s) {
    RgbaImage img(s, s);
    const std::vector<std::string> words = Words(name);
    // What is left names the goods, so the front and iso pictures of the same goods take colour
    // from the same words. A name made only of box words leaves nothing, and the colour then comes
    // from the whole name.
    const std::string good = StripWords(name, {"box", "box2", "front", "iso"});
    const Rgba8 base = NameColor(good.empty() ? name : std::string_view(good), false);
    const Rgba8 edge = Darken(base, 0.45f);
    // The iso view shows three faces, the top lightest and the right darkest, and returns without
    // a letter; only the front view below gets one.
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
        // Six of these lines are the outline and three meet at mid, where the faces join. They
        // come after the faces, which would otherwise cover half of each line's width.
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
    // The scale is kept at 1 or more, as s / 24 is 0 for a picture under 24 pixels; at 96 it is 4.
    Letters(img, SpriteArt::Initials(good, 1), s / 2.0f, s / 2.0f, std::max(1, s / 24));
    return img;
}

// Parts share one frame, so a base, its lid and the lid's inside stack into
// the whole chest.
RgbaImage MakeChest(std::string_view name, int s) {
    RgbaImage img(s, s);
    const std::vector<std::string> words = Words(name);
    // A name with both the lid and the background word means the inside of the lid, so background
    // wins over lid. A name with none of the three part words is the whole chest.
    const bool inside = HasWord(words, "background");
    const bool lid = HasWord(words, "lid") && !inside;
    const bool base = HasWord(words, "base");
    const bool whole = !inside && !lid && !base;
    // Without the part words, the base, lid and inside of one chest take their colour from the
    // same remaining name and match when stacked.
    const std::string kind = StripWords(name, {"icon", "base", "lid", "background", "large"});
    const Rgba8 wood = NameColor(kind, false);
    const Rgba8 edge = Darken(wood, 0.5f);
    const Rgba8 band{222, 176, 62, 255};
    const Rgba8 bandEdge = Darken(band, 0.4f);
    // Every part is measured from these same lines in the full frame, which is what makes the
    // pieces fit; cropping or centring a single part would break the stack.
    const float x0 = s * 0.1f, x1 = s * 0.9f, lidTop = s * 0.16f, seam = s * 0.46f, bottom = s * 0.88f;
    const float w = s * 0.03f;
    if (inside) Fill(img, RoundRect(x0 + w, lidTop + w, x1 - w, seam, s * 0.16f), Darken(wood, 0.7f));
    if (whole || lid) {
        Fill(img, RoundRect(x0, lidTop, x1, seam + w, s * 0.18f), edge);
        Fill(img, RoundRect(x0 + w, lidTop + w, x1 - w, seam, s * 0.15f),
             Gradient(Lighten(wood, 0.25f), wood, lidTop, seam));
    }
    if (whole || base) {
        Fill(img, RoundRect(x0, seam, x1, bottom, s * 0.04f), edge);
        Fill(img, RoundRect(x0 + w, seam + w, x1 - w, bottom - w, s * 0.02f),
             Gradient(wood, Darken(wood, 0.2f), seam, bottom));
    }
    if (!inside) {
        // The metal bands over the part drawn, and the lock on the seam.
        const float top = (whole || lid) ? lidTop + w : seam;
        // The bands stop where the drawn part stops: a lid alone ends at seam + w, the lower edge
        // of its outline, while a base runs on to just above the bottom.
        const float low = (whole || base) ? bottom - w : seam + w;
        // Each band is painted twice, dark and then 0.015 of the picture narrower on both sides,
        // to give it an edge.
        for (float bx : {0.27f, 0.73f}) {
            Fill(img, RoundRect(s * bx - s * 0.05f, top, s * bx + s * 0.05f, low, 0.0f), bandEdge);
            Fill(img, RoundRect(s * bx - s * 0.035f, top, s * bx + s * 0.035f, low, 0.0f), band);
        }
        // The lock belongs to the base, so a lid alone has none. It reaches 0.06 of the picture
        // above the seam, into the lid's area, so a base drawn after its lid shows the lock whole.
        if (whole || base) {
            Fill(img, RoundRect(s * 0.42f, seam - s * 0.06f, s * 0.58f, seam + s * 0.12f, s * 0.03f), bandEdge);
            Fill(img, RoundRect(s * 0.44f, seam - s * 0.04f, s * 0.56f, seam + s * 0.10f, s * 0.02f), band);
            Fill(img, Circle(s * 0.5f, seam + s * 0.03f, s * 0.02f), kInk);
        }
    }
    return img;
}

// Serves both buttons and bars. The face is inset 2 pixels more than the dark shape and its radius
// is 2 less, so the upper corners share one centre. The lip lifts the face's lower edge: a button
// 96 high with lip 6 has its face from 3 to 87 and the dark shape down to 95, which reads as
// thickness.
RgbaImage MakeBar(std::string_view name, int w, int h, float radius, float lip) {
    RgbaImage img(w, h);
    const Rgba8 base = NameColor(name, true);
    Fill(img, RoundRect(1, 1, w - 1.0f, h - 1.0f, radius), Darken(base, 0.45f));
    Fill(img, RoundRect(3, 3, w - 3.0f, h - 3.0f - lip, radius - 2),
         Gradient(Lighten(base, 0.3f), base, 3, h - 3.0f - lip));
    return img;
}

// Radius 24 at inset 1 and radius 20 at inset 5 both put the corner's centre at 25, so the border
// is 4 pixels wide all the way round. SliceBorder's 32 for panels has to stay larger than that 25.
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
            // Distance from the centre to the middle of the pixel, 1 at the sides. Without the cap
            // a corner, at about 1.4, would give (1 - 1.4) squared and light up again.
            const float d = std::min(1.0f, std::hypot(x + 0.5f - c, y + 0.5f - c) / c);
            // White everywhere with only the alpha falling off, so a tint can colour it freely.
            // The square makes it fade quickly: half way out the alpha is 0.25, or 64.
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
    // A single initial has room to be larger: at 128 pixels it gets scale 9, two get scale 8.
    Letters(img, initials, s / 2.0f, s / 2.0f, initials.size() > 1 ? s / 16 : s / 13);
    return img;
}

// The name a shore's picture takes its coast from: its land's.
std::string_view LandName(std::string_view name) {
    // A name ending in the suffix loses it, as north_shore gives north. The suffix on its own is
    // kept, so that the result is not empty.
    constexpr std::string_view suffix = "_shore";
    if (name.size() > suffix.size() && name.substr(name.size() - suffix.size()) == suffix)
        return name.substr(0, name.size() - suffix.size());
    return name;
}

// Land seen from above, its coast from the name: the sand rim and grass, or
// all sand for a beach; a shore is the shallows around the same coast alone,
// drawn beneath every piece of land so that pieces laid over each other
// join without seams.
RgbaImage MakeLand(std::string_view name, int w, int h, bool shore) {
    RgbaImage img(w, h);
    const std::string_view land = LandName(name);
    // Hashed from the land's name, not the shore's, so that both pictures get the same coast and
    // lie exactly over each other. The same name gives the same land on each run.
    const uint32_t hash = Fnv1a::Hash32(land);
    const bool beach = HasWord(Words(land), "beach");
    // Three shifts for the coast's waves, each from 0 to 6.27, nearly a full turn.
    const float phase[3] = {static_cast<float>(hash % 628u) / 100.0f,
                            static_cast<float>(Fnv1a::Mix(hash, 1) % 628u) / 100.0f,
                            static_cast<float>(Fnv1a::Mix(hash, 2) % 628u) / 100.0f};
    struct Meadow {
        float x, y, r;
    };
    std::array<Meadow, 5> meadows{};
    for (uint32_t i = 0; i < meadows.size(); ++i) {
        // One hash supplies three values, split like digits: the remainder by 101 gives x, the
        // next 101 steps give y, and above 101 * 101 = 10201 comes the radius. With m = 50 in a
        // 768 x 576 picture, x is 384, y 28.8 and r 34.56. The numbers from 10 up keep these draws
        // apart from the phases' 1 and 2.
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
    // Half covered exactly on the edge, full from half a pixel inside and nothing from half a
    // pixel outside.
    auto cover = [perPixel](float d, float edge) { return std::clamp((edge - d) / perPixel + 0.5f, 0.0f, 1.0f); };
    const Rgba8 shallows{150, 220, 230, 110}, sand{236, 214, 160, 255};
    const Rgba8 meadow = beach ? Rgba8{218, 192, 136, 255} : Rgba8{80, 146, 62, 255};
    for (int py = 0; py < h; ++py) {
        const Rgba8 grass = beach
                                ? Mix(Rgba8{242, 224, 176, 255}, Rgba8{230, 206, 150, 255}, static_cast<float>(py) / h)
                                : Mix(Rgba8{120, 186, 88, 255}, Rgba8{92, 160, 70, 255}, static_cast<float>(py) / h);
        for (int px = 0; px < w; ++px) {
            const float x = px + 0.5f, y = py + 0.5f;
            // Both axes run from -1 to 1 whatever the picture's shape, so the coast is stretched
            // with it into an oval.
            const float u = (x - cx) / cx, v = (y - cy) / cy;
            const float a = std::atan2(v, u);
            // The angle jumps from pi to -pi on the left side; waves with whole multiples of it
            // (3, 5, 7) have the same height on both sides of the jump, so the coast closes
            // without a step. The radius stays between 0.71 and 0.89, and the shallows at 1.06
            // times that reach at most about 0.94, inside the picture.
            const float r = 0.80f + 0.04f * std::sin(3.0f * a + phase[0]) + 0.03f * std::sin(5.0f * a + phase[1]) +
                            0.02f * std::sin(7.0f * a + phase[2]);
            const float d = std::sqrt(u * u + v * v) / r;
            // Beyond the shallows' edge at 1.06 and its smoothing nothing is painted, so the pixel
            // stays transparent.
            if (d > 1.1f) continue;
            if (shore) {
                img.Blend(px, py, shallows, cover(d, 1.06f));
                continue;
            }
            // From here each layer lies on the one before with a smaller edge: sand to 1, grass to
            // 0.88, meadows to 0.8. That leaves a sand rim around the grass and keeps meadows off
            // the beach, even when a meadow's circle reaches over the coast.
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

// A puffy cloud seen from above: round puffs on a wide body, grey where
// they overlap below. The body, an ellipse of 0.4 x 0.32 of the picture
// around its middle, is opaque everywhere.
RgbaImage MakeCloud(std::string_view name, int w, int h) {
    RgbaImage img(w, h);
    const uint32_t hash = Fnv1a::Hash32(name);
    struct Puff {
        float x, y, r;
    };
    std::vector<Puff> puffs;
    constexpr int count = 9;
    // The puffs stand about 40 degrees apart. The hash moves each one on by less than 0.3 of a
    // step, under 12 degrees, so they look uneven but keep their order and leave no wide gap.
    for (int i = 0; i < count; ++i) {
        const uint32_t m = Fnv1a::Mix(hash, 20 + static_cast<uint32_t>(i));
        const float a = 2.0f * Mathf::PI * (static_cast<float>(i) + 0.3f * static_cast<float>(m % 100u) / 100.0f) /
                        static_cast<float>(count);
        const float r = h * (0.15f + 0.05f * static_cast<float>((m / 100u) % 100u) / 100.0f);
        puffs.push_back({w * 0.5f + std::cos(a) * w * 0.36f, h * 0.5f + std::sin(a) * h * 0.28f, r});
    }
    // Paints the whole outline in one colour, moved down by dy. The ellipse fills the middle,
    // which the ring of puffs alone need not cover.
    auto shape = [&](float dy, Rgba8 color) {
        Fill(img, Ellipse(w * 0.5f, h * 0.5f + dy, w * 0.4f, h * 0.32f), color);
        for (const Puff& p : puffs) Fill(img, Circle(p.x, p.y + dy, p.r), color);
    };
    // The grey copy goes first, 6.72 pixels lower in a picture 192 high, so the bright one hides
    // all but a grey edge below.
    shape(h * 0.035f, Rgba8{196, 206, 220, 255});
    shape(0.0f, Rgba8{246, 248, 251, 255});
    // A lighter crest on the upper puffs.
    for (const Puff& p : puffs)
        if (p.y < h * 0.5f) Fill(img, Circle(p.x - p.r * 0.2f, p.y - p.r * 0.25f, p.r * 0.55f), kWhite);
    return img;
}

RgbaImage MakePlanks(int s) {
    RgbaImage img(s, s);
    const Rgba8 wood{164, 116, 68, 255}, seam{96, 62, 34, 255};
    Fill(img, RoundRect(0, 0, static_cast<float>(s), static_cast<float>(s), 0.0f),
         Gradient(Lighten(wood, 0.12f), wood, 0.0f, static_cast<float>(s)));
    // Three boards: at 96 pixels each is 32 high, with seams 3 pixels thick around 32 and 64 and
    // nails in the middle of each board at 16, 48 and 80.
    const float board = s / 3.0f;
    for (int i = 1; i < 3; ++i)
        Fill(img, RoundRect(0, i * board - 1.5f, static_cast<float>(s), i * board + 1.5f, 0.0f), seam);
    for (int i = 0; i < 3; ++i)
        for (float x : {s * 0.12f, s * 0.88f}) Fill(img, Circle(x, (i + 0.5f) * board, s * 0.025f), seam);
    // The board ends are dark at the left and right only; the top and bottom have no seam.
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
    // The hull is painted after the cabin and covers its foot: the cabin reaches down to 0.56 of
    // the height, the hull starts at 0.52.
    Fill(img, Polygon({at(0.02f, 0.52f), at(0.98f, 0.52f), at(0.84f, 0.92f), at(0.14f, 0.92f)}), Darken(base, 0.45f));
    Fill(img, Polygon({at(0.04f, 0.55f), at(0.96f, 0.55f), at(0.94f, 0.61f), at(0.06f, 0.61f)}), kWhite);
    // Up to three initials on the dark hull, below the white stripe. The scale is 3 at the usual
    // height of 128 and never falls under 1.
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
    // The roof comes after the wall and hides its upper edge, which starts at 0.40 while the roof
    // ends at 0.46. Its colours are fixed; only the wall and door follow the name.
    Fill(img, Polygon({at(0.06f, 0.46f), at(0.5f, 0.08f), at(0.94f, 0.46f)}), Rgba8{150, 60, 44, 255});
    Fill(img, Polygon({at(0.14f, 0.43f), at(0.5f, 0.13f), at(0.86f, 0.43f)}), Rgba8{190, 84, 58, 255});
    Fill(img, RoundRect(s * 0.43f, s * 0.70f, s * 0.57f, s * 0.91f, s * 0.02f), Darken(base, 0.55f));
    for (float x : {0.24f, 0.64f})
        Fill(img, RoundRect(s * x, s * 0.70f, s * (x + 0.12f), s * 0.80f, 2.0f), Rgba8{220, 240, 250, 255});
    // Placed between the roof's lower edge at 0.46 and the top of the door and windows at 0.70.
    Letters(img, SpriteArt::Initials(name, 2), s * 0.5f, s * 0.56f, std::max(1, s / 40));
    return img;
}

RgbaImage MakeDisc(std::string_view name, int s) {
    RgbaImage img(s, s);
    // Only a colour word in the name changes the disc; other names all get this blue.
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
    // Inside the outer circle but not the inner one: a band 0.08 of the picture wide, 10.24 pixels
    // at 128, with its middle left transparent. Plain white lets a tint give the colour.
    Fill(
        img, [&](float x, float y) { return Circle(c, c, s * 0.48f)(x, y) && !Circle(c, c, s * 0.40f)(x, y); }, kWhite);
    return img;
}

RgbaImage MakeArrow(std::string_view name, int s) {
    RgbaImage img(s, s);
    const Rgba8 base = WordColor(name).value_or(Rgba8{90, 200, 80, 255});
    const bool twice = HasWord(Words(name), "double");
    // An upward arrow from its top and height, both fractions of the picture: the head takes the
    // upper half and the shaft the lower.
    auto arrow = [&](float top, float height) {
        auto at = [s](float x, float y) { return Point{x * s, y * s}; };
        const float mid = top + height * 0.5f, bottom = top + height;
        return Polygon({at(0.5f, top), at(0.88f, mid), at(0.66f, mid), at(0.66f, bottom), at(0.34f, bottom),
                        at(0.34f, mid), at(0.12f, mid)});
    };
    // The two arrows run from 0.04 to 0.54 and from 0.46 to 0.96. They overlap by 0.08, and the
    // lower one, painted second, lies on top.
    const std::vector<std::pair<float, float>> shapes =
        twice ? std::vector<std::pair<float, float>>{{0.04f, 0.5f}, {0.46f, 0.5f}}
              : std::vector<std::pair<float, float>>{{0.06f, 0.88f}};
    for (const auto& [top, height] : shapes) {
        // A dark edge: the same arrow a little lower and wider behind it.
        Fill(
            img,
            [&, top = top, height = height](float x, float y) {
                // The point is changed instead of the shape, so the effect is reversed: pulling x
                // towards the middle by 0.9 makes the arrow about 1.11 times wider. The two tests
                // move it down and up by 0.02 of the picture, 1.28 pixels at 64, so the edge shows
                // above and below.
                return arrow(top, height)(0.5f * s + (x - 0.5f * s) * 0.9f, y - s * 0.02f) ||
                       arrow(top, height)(0.5f * s + (x - 0.5f * s) * 0.9f, y + s * 0.02f);
            },
            Darken(base, 0.55f));
        // The gradient spans this arrow only, so both of a pair go through the full range from
        // light to dark.
        Fill(img, arrow(top, height), Gradient(Lighten(base, 0.3f), base, top * s, (top + height) * s));
    }
    return img;
}

RgbaImage MakePadlock(int s) {
    RgbaImage img(s, s);
    const Rgba8 metal{236, 190, 60, 255}, dark{110, 80, 20, 255};
    // The shackle is a ring cut off at half the height. It has to come before the body, which
    // starts at 0.44 and covers the cut ends.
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
    // The keyhole: a round hole, and a slot that starts at its centre so that the two join.
    Fill(img, Circle(s * 0.5f, s * 0.63f, s * 0.07f), dark);
    Fill(img, RoundRect(s * 0.47f, s * 0.63f, s * 0.53f, s * 0.78f, s * 0.02f), dark);
    return img;
}

// Greys only: the image's colour gives the medal its own.
RgbaImage MakeMedal(int s) {
    RgbaImage img(s, s);
    const float c = s * 0.5f;
    Fill(img, Circle(c, c, s * 0.48f), Rgba8{140, 140, 140, 255});
    Fill(img, Circle(c, c, s * 0.41f), Gradient(kWhite, Rgba8{205, 205, 205, 255}, s * 0.1f, s * 0.9f));
    std::vector<Point> pts;
    // Ten points by turns on the outer and inner radius, 36 degrees apart, give a star of five
    // tips. The first angle is a quarter turn back, which points up because y grows downwards. The
    // star reaches 0.3 above its centre but only about 0.24 below, so the centre is set at 0.52 to
    // look balanced.
    for (int i = 0; i < 10; ++i) {
        const float a = -1.5707964f + static_cast<float>(i) * 0.62831855f;
        const float r = (i % 2 == 0 ? 0.3f : 0.13f) * s;
        pts.push_back({c + r * std::cos(a), s * 0.52f + r * std::sin(a)});
    }
    Fill(img, Polygon(std::move(pts)), Rgba8{120, 120, 120, 255});
    return img;
}

RgbaImage MakeStar(std::string_view name, int s) {
    RgbaImage img(s, s);
    const Rgba8 base = WordColor(name).value_or(Rgba8{250, 200, 40, 255});
    // Radii are fractions of the picture. The same centre serves each size, so a smaller star laid
    // on a larger one leaves a dark edge all round.
    auto star = [s](float outer, float inner) {
        std::vector<Point> pts;
        for (int i = 0; i < 10; ++i) {
            const float a = -1.5707964f + static_cast<float>(i) * 0.62831855f;
            const float r = (i % 2 == 0 ? outer : inner) * s;
            pts.push_back({s * 0.5f + r * std::cos(a), s * 0.53f + r * std::sin(a)});
        }
        return Polygon(std::move(pts));
    };
    // A token is a disc coloured from its whole name with a white star on it; the star colour
    // chosen above plays no part in it.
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

// The first characters of the leading words, at most `count` of them: the words north, pier and
// two with a count of 2 give NP. Only a to z are raised to capitals; digits and other characters
// stay. Fewer words give a shorter text, and none an empty one.
std::string SpriteArt::Initials(std::string_view name, size_t count) {
    std::string out;
    for (const std::string& w : Words(name)) {
        if (out.size() >= count) break;
        const char c = w.front();
        out.push_back(c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c);
    }
    return out;
}

// The first match wins, so the order of the tests matters: a name with both the button and icon
// words is an Icon, and one with panel and button is a Button. The result is never Auto, so one
// call settles the style. Island, Coin, Chest, Star and other styles not returned here have to be
// asked for by the caller.
SpriteArt::Style SpriteArt::GuessStyle(std::string_view name) {
    if (name == kMissingSpriteName) return Style::Missing;
    const std::vector<std::string> w = Words(name);
    auto has = [&](std::string_view word) { return HasWord(w, word); };
    if (has("symbol") || has("icon")) return (has("gem") || has("gems")) ? Style::Gem : Style::Icon;
    if (has("gem") || has("gems") || has("diamond")) return Style::Gem;
    // The box word must come first and a view must be named as well; a box without front or iso
    // goes on to the tests below.
    if (!w.empty() && (w.front() == "box" || (w.size() > 1 && w[0] == "box" && w[1] == "2")) &&
        (has("front") || has("iso")))
        return Style::GoodsBox;
    if (has("button") || has("btn")) return Style::Button;
    if (has("bar") || has("fill") || has("filler") || has("slider") || has("progress")) return Style::Bar;
    if (has("panel") || has("frame") || has("window") || has("popup")) return Style::Panel;
    if (has("glow") || has("light") || has("particle")) return Style::Glow;
    return Style::Generic;
}

// The margins have to hold the rounded corners that MakeBar and MakePanel paint, or stretching
// would distort them: a button's corner ends at 1 + 40 = 41, within 44, and a bar's at 1 + 14 =
// 15.
SpriteArt::Border SpriteArt::SliceBorder(Style style) {
    switch (style) {
    case Style::Button: return {44, 44, 44, 44};
    case Style::Bar: return {16, 15, 16, 15};
    case Style::Panel: return {32, 32, 32, 32};
    default: return {};
    }
}

Vec2 SpriteArt::Pivot(std::string_view name, Style style) {
    if (style == Style::Auto) style = GuessStyle(name);
    // The pivot is the middle of the left edge, so a filler scaled in width keeps its left end in
    // place and grows to the right. The word counts only for the Bar style.
    if (style == Style::Bar && HasWord(Words(name), "filler")) return {0.0f, 0.5f};
    return {0.5f, 0.5f};
}

// Knows the style but not the name, so it gives 128 for an icon that PictureSize makes 256 wide
// for its large word. Otherwise the widths listed here must be changed together with those in
// PictureSize.
int SpriteArt::DefaultWidth(Style style) {
    if (art::IsCharacterStyle(style)) return 64;
    switch (style) {
    case Style::Button: return 192;
    case Style::Bar: return 64;
    case Style::GoodsBox:
    case Style::Panel: return 96;
    case Style::Glow:
    case Style::Missing: return 64;
    case Style::Island:
    case Style::Shore: return 768;
    case Style::Cloud: return 256;
    case Style::Planks: return 96;
    case Style::Boat:
    case Style::Building: return 192;
    case Style::Disc:
    case Style::Ring: return 128;
    case Style::Arrow:
    case Style::Padlock:
    case Style::Star: return 64;
    case Style::Portrait:
    case Style::PortraitLayer: return 256;
    default: return 128;
    }
}

// Sprite takes its size from here without drawing, and Generate paints to the same size, so the
// two cannot drift apart as long as the Make functions keep to the size they are given.
SpriteArt::Size SpriteArt::PictureSize(std::string_view name, Style style) {
    if (style == Style::Auto) style = GuessStyle(name);
    if (art::IsCharacterStyle(style)) return art::CharacterPictureSize(name, style);
    switch (style) {
    case Style::Icon:
    case Style::Gem:
    case Style::Medal:
    case Style::Coin: {
        // Only these four styles look at the large word; for the others below the size depends on
        // the style alone.
        const int s = HasWord(Words(name), "large") ? 256 : 128;
        return {s, s};
    }
    case Style::Button: return {192, 96};
    case Style::Bar: return {64, 32};
    case Style::GoodsBox:
    case Style::Panel: return {96, 96};
    case Style::Glow:
    case Style::Missing: return {64, 64};
    case Style::Island:
    case Style::Shore: return {768, 576};
    case Style::Cloud: return {256, 192};
    case Style::Planks: return {96, 96};
    case Style::Boat: return {192, 128};
    case Style::Building: return {192, 192};
    case Style::Disc:
    case Style::Ring: return {128, 128};
    case Style::Arrow:
    case Style::Padlock:
    case Style::Star: return {64, 64};
    case Style::Portrait:
    case Style::PortraitLayer: return {256, 256};
    default: break;
    }
    // Styles without a case, such as Chest and Generic, get this size.
    return {128, 128};
}

// Has to list the styles whose Make function calls Letters, since among those pictures only the
// letters change when a mirrored one is asked for. A new Make function with letters needs its
// style added here.
bool SpriteArt::HasLetters(Style style) {
    switch (style) {
    case Style::Icon:
    case Style::Gem:
    case Style::GoodsBox:
    case Style::Generic:
    case Style::Boat:
    case Style::Building: return true;
    default: return false;
    }
}

// With `mirrored` the picture itself is not flipped; only its letters are turned, ready for a
// sprite that is shown flipped.
SpriteArt::Picture SpriteArt::Generate(std::string_view name, Style style, bool mirrored) {
    if (style == Style::Auto) style = GuessStyle(name);
    // Clears the flag on each way out, including the early return for characters and an exception,
    // so the next picture does not inherit turned letters. It resets to false and not to the
    // earlier value, so calls must not be nested.
    struct Scope {
        explicit Scope(bool on) { lettersMirrored = on; }
        ~Scope() { lettersMirrored = false; }
    } scope(mirrored);
    // Character pictures bring their own size and leave with a default border, without going
    // through SliceBorder.
    if (art::IsCharacterStyle(style)) return {art::MakeCharacterArt(name, style), {}};
    const Size size = PictureSize(name, style);
    Picture p;
    p.border = SliceBorder(style);
    // Styles given only the width are painted square, so PictureSize must return equal sides for
    // them.
    switch (style) {
    case Style::Icon: p.image = MakeIcon(name, size.width); break;
    case Style::Gem: p.image = MakeGem(name, size.width); break;
    case Style::GoodsBox: p.image = MakeBox(name, size.width); break;
    case Style::Button: p.image = MakeBar(name, size.width, size.height, 40.0f, 6.0f); break;
    case Style::Bar: p.image = MakeBar(name, size.width, size.height, 14.0f, 0.0f); break;
    case Style::Panel: p.image = MakePanel(name, size.width); break;
    case Style::Glow: p.image = MakeGlow(size.width); break;
    case Style::Missing: p.image = MakeMissing(); break;
    case Style::Island: p.image = MakeLand(name, size.width, size.height, false); break;
    case Style::Shore: p.image = MakeLand(name, size.width, size.height, true); break;
    case Style::Cloud: p.image = MakeCloud(name, size.width, size.height); break;
    case Style::Planks: p.image = MakePlanks(size.width); break;
    case Style::Boat: p.image = MakeBoat(name, size.width, size.height); break;
    case Style::Building: p.image = MakeBuilding(name, size.width); break;
    case Style::Disc: p.image = MakeDisc(name, size.width); break;
    case Style::Ring: p.image = MakeRing(size.width); break;
    case Style::Arrow: p.image = MakeArrow(name, size.width); break;
    case Style::Padlock: p.image = MakePadlock(size.width); break;
    case Style::Coin: p.image = MakeCoin(size.width); break;
    case Style::Chest: p.image = MakeChest(name, size.width); break;
    case Style::Medal: p.image = MakeMedal(size.width); break;
    case Style::Star: p.image = MakeStar(name, size.width); break;
    case Style::Portrait: p.image = art::MakePortrait(name, size.width); break;
    case Style::PortraitLayer: p.image = art::MakePortraitLayer(name, size.width); break;
    // A style without a case is still drawn, as a plain tile with initials, so the image is not
    // left empty.
    default: p.image = MakeGeneric(name, size.width); break;
    }
    return p;
}

} // namespace vellora::engine
