/*
 * Paints a character piece by piece in code, with face glyphs, things worn on the head, and body
 * and clothes parts going into small separate pictures. MakeCharacterArt takes the picture's size
 * from CharacterPictureSize, then lets the style pick a face glyph or, for a CharacterPart, lets
 * the words of the name pick the piece. Every drawing is a run of Fill calls in which later shapes
 * cover earlier ones, so their order matters: rims first, then colours, then details. No state is
 * kept between calls; parts of one person match because their colours are hashed from a shared
 * piece of the name. ShapeOf and CharacterPart look for part words separately, so the two have to
 * be kept in step.
 */
#include "engine/render/SpriteArtCharacter.h"

#include "engine/render/SpriteArtShapes.h"

namespace vellora::engine::art {
namespace {

using Style = SpriteArt::Style;

// The head's frame (64 x 64, y down): the head, and where the face sits on
// it, turned a little to the right.
constexpr float kHeadX = 32.0f, kHeadY = 35.0f, kHeadR = 25.0f;
// Eyes, mask, glasses and the long scar are placed from these two constants, so a change here
// moves them together. The noses and hair use coordinates of their own and would stay behind.
constexpr float kEyeY = 35.0f;
// The eyes' middle is x = 35.5, right of the head's centre at 32, which is what makes the face
// look turned.
constexpr float kEyeX[2] = {27.0f, 44.0f};
constexpr float kBrowY = 26.0f;
// The beard's opening and both moustaches are placed from this point too, so they follow the mouth
// if it moves.
constexpr float kMouthX = 36.0f, kMouthY = 49.0f;

// Near white, so that the renderer's skin or hair tint gives the colour.
constexpr Rgba8 kSkin{250, 246, 242, 255};
constexpr Rgba8 kSkinEdge{214, 204, 198, 255};
constexpr Rgba8 kLightHair{238, 238, 238, 255};
constexpr Rgba8 kLightHairShade{200, 200, 204, 255};
constexpr Rgba8 kDark{40, 32, 30, 255};
constexpr Rgba8 kLips{128, 44, 44, 255};

// Within `r` of the polyline through the points.
auto Stroke(std::vector<Point> pts, float r) {
    // The points are moved into the returned test, which therefore owns them and may outlive the
    // caller's list. Neighbouring capsules share an end point, so corners come out round.
    return [pts = std::move(pts), r](float x, float y) {
        for (size_t i = 0; i + 1 < pts.size(); ++i)
            if (Capsule(pts[i].x, pts[i].y, pts[i + 1].x, pts[i + 1].y, r)(x, y)) return true;
        // A single point has no segment and gives a dot; an empty list gives nothing. Writing i +
        // 1 < size in the loop, not i < size - 1, keeps an empty list from wrapping round to a
        // huge count.
        return pts.size() == 1 && Circle(pts[0].x, pts[0].y, r)(x, y);
    };
}

// A bow from (x0, yEnds) through (middle, yMid) to (x1, yEnds).
std::vector<Point> Bow(float x0, float x1, float yEnds, float yMid) {
    std::vector<Point> pts;
    // Nine points make eight straight pieces of a parabola. u runs from -1 to 1, so the offset is
    // zero at both ends and full at i = 4. Bow(22, 32, 35, 38) at i = 2 has t = 0.25 and u = -0.5,
    // giving x = 24.5 and y = 35 + 3 * 0.75 = 37.25. As y grows downwards, a yMid above yEnds in
    // value makes the bow sag.
    for (int i = 0; i <= 8; ++i) {
        const float t = static_cast<float>(i) / 8.0f;
        const float u = 2.0f * t - 1.0f;
        pts.push_back({x0 + (x1 - x0) * t, yEnds + (yMid - yEnds) * (1.0f - u * u)});
    }
    return pts;
}

// Two overlapping circles form the lobes and a triangle the point, which is at the bottom because
// y grows downwards. With s = 5 the lobes reach 5.25 to either side and the tip lies 5.5 below the
// centre.
auto Heart(float cx, float cy, float s) {
    return [=](float x, float y) {
        return Circle(cx - s * 0.5f, cy - s * 0.25f, s * 0.55f)(x, y) ||
               Circle(cx + s * 0.5f, cy - s * 0.25f, s * 0.55f)(x, y) ||
               Polygon({{cx - s * 1.02f, cy - s * 0.05f}, {cx + s * 1.02f, cy - s * 0.05f}, {cx, cy + s * 1.1f}})(x, y);
    };
}

// A face key drawn for the enemy card's portrait: the same glyph, bolder.
struct FaceName {
    // A view into the caller's name, not a copy, so a FaceName must not outlive that string.
    std::string_view base;
    bool bold = false;
};
// The prefix is cut off before any look is chosen, so "portrait_eyes_2" and "eyes_2" get the same
// variant and differ only in boldness.
FaceName Face(std::string_view name) {
    constexpr std::string_view prefix = "portrait_";
    if (name.substr(0, prefix.size()) == prefix) return {name.substr(prefix.size()), true};
    return {name, false};
}

// The count must not be zero, as it is the divisor. Changing a count reshuffles the looks of
// existing names.
uint32_t Variant(std::string_view name, uint32_t count) { return Fnv1a::Hash32(name) % count; }

// A face key's look among `count`: by the last number in its name
// ("f2_eyes_4_m_r" -> 4), else by the name; eyes looking left or right are
// one pair of eyes.
uint32_t FaceVariant(std::string_view name, uint32_t count) {
    // The search runs from the last word back, so in "f2_eyes_4_m_r" the 4 is met before anything
    // in "f2". Words of six or more characters are passed over, which keeps the number at 99999 or
    // less and the conversion in range. The 4 then gives look 0 of the four eye looks, or look 1
    // of three.
    const std::vector<std::string> w = Words(name);
    for (auto it = w.rbegin(); it != w.rend(); ++it)
        if (!it->empty() && IsDigit(it->front()) && it->size() < 6)
            return static_cast<uint32_t>(std::stoul(*it)) % count;
    // Without this the hash would give the two directions different eyes: "eyes_l" and "eyes_r"
    // are both hashed as "eyes_".
    if (!name.empty() && (name.back() == 'l' || name.back() == 'r')) name.remove_suffix(1);
    return Variant(name, count);
}

// Hair and beard colours of people who come in their own colours: the same
// for every part of one person, chosen by the first word of the name.
Rgba8 OwnHairColor(std::string_view name) {
    // The hash picks by position, so adding, removing or reordering colours changes the hair of
    // existing people.
    static constexpr std::array<Rgba8, 8> kPalette{{{44, 34, 32, 255},
                                                    {86, 56, 36, 255},
                                                    {138, 90, 48, 255},
                                                    {226, 188, 108, 255},
                                                    {182, 74, 40, 255},
                                                    {170, 170, 176, 255},
                                                    {236, 232, 224, 255},
                                                    {72, 92, 168, 255}}};
    // Kept in a local because the view hashed below points into its first word. A name without
    // words is hashed whole.
    const std::vector<std::string> w = Words(name);
    return kPalette[Fnv1a::Hash32(w.empty() ? std::string_view(name) : std::string_view(w.front())) % kPalette.size()];
}

// --- face glyphs

void EyesOpen(RgbaImage& img, FaceName face) {
    // The direction is read from the last letter of the name; an empty name looks straight ahead,
    // since back() may not be called on it.
    const char last = face.base.empty() ? ' ' : face.base.back();
    const float look = last == 'l' ? -1.6f : last == 'r' ? 1.6f : 0.0f;
    // The rim grows outwards from the white, so a bold eye gets a heavier outline without a
    // smaller white.
    const float edge = face.bold ? 1.5f : 0.8f;
    const uint32_t v = FaceVariant(face.base, 4);
    for (float x : kEyeX) {
        if (v == 1) { // dark oval eyes with a gleam
            // This eye has no white for a pupil to move in, so the whole oval shifts, by half the
            // look: 0.8 pixels.
            Fill(img, Ellipse(x + look * 0.5f, kEyeY, 3.4f + edge * 0.4f, 4.4f + edge * 0.4f), kDark);
            Fill(img, Circle(x + look * 0.5f - 1.0f, kEyeY - 1.6f, 1.2f), kWhite);
            continue;
        }
        // Round with a big pupil (2), narrow under a lid (3), or plain.
        const float rx = v == 2 ? 5.6f : 5.2f, ry = v == 2 ? 5.6f : v == 3 ? 3.8f : 6.2f;
        Fill(img, Ellipse(x, kEyeY, rx + edge, ry + edge), kDark);
        Fill(img, Ellipse(x, kEyeY, rx, ry), kWhite);
        // Pupil sizes leave room for the look. The big one reaches 1.6 + 3.5 = 5.1 to the side,
        // inside its white of 5.6; a larger look or pupil would spill over the rim.
        const float pupil = v == 2 ? 3.5f : v == 3 ? 2.6f : 3.0f;
        Fill(img, Circle(x + look, kEyeY + 0.6f, pupil), kDark);
        Fill(img, Circle(x + look - 1.0f, kEyeY - 0.6f, 0.9f), kWhite);
        if (v == 2) Fill(img, Stroke({{x - rx - 0.5f, kEyeY - 3.0f}, {x + rx + 1.5f, kEyeY - 5.5f}}, 1.2f), kDark);
        if (v == 3) Fill(img, Stroke(Bow(x - rx - 1.0f, x + rx + 1.0f, kEyeY - 2.0f, kEyeY - 4.6f), 1.3f), kDark);
    }
}

void EyesClosed(RgbaImage& img, FaceName face) {
    // The middle lies 3 below the ends, so the shut lid hangs down.
    for (float x : kEyeX)
        Fill(img, Stroke(Bow(x - 5.0f, x + 5.0f, kEyeY, kEyeY + 3.0f), face.bold ? 1.8f : 1.3f), kDark);
}

void EyesCrossed(RgbaImage& img, FaceName face) {
    const float r = face.bold ? 1.9f : 1.4f, d = 4.2f;
    for (float x : kEyeX) {
        Fill(img, Stroke({{x - d, kEyeY - d}, {x + d, kEyeY + d}}, r), kDark);
        Fill(img, Stroke({{x - d, kEyeY + d}, {x + d, kEyeY - d}}, r), kDark);
    }
}

void EyesHeart(RgbaImage& img, FaceName face) {
    for (float x : kEyeX) {
        // The bold version is a slightly larger dark heart laid underneath, of which just a thin
        // rim stays visible.
        if (face.bold) Fill(img, Heart(x, kEyeY, 5.6f), kDark);
        Fill(img, Heart(x, kEyeY, 5.0f), Rgba8{226, 44, 84, 255});
        Fill(img, Circle(x - 2.2f, kEyeY - 2.2f, 1.1f), Rgba8{255, 220, 230, 255});
    }
}

// Half shut: the lid lies straight across the top of the eye.
void EyesLidded(RgbaImage& img, FaceName face) {
    const float edge = face.bold ? 1.5f : 0.8f;
    for (float x : kEyeX) {
        // An ellipse with its top cut off at kEyeY - 0.5, the height at which the lid's stroke is
        // centred. The lid is drawn last and hides the straight cut.
        auto lower = [x](float rx, float ry) {
            return [=](float px, float py) { return py >= kEyeY - 0.5f && Ellipse(x, kEyeY, rx, ry)(px, py); };
        };
        Fill(img, lower(5.0f + edge, 6.2f + edge), kDark);
        Fill(img, lower(5.0f, 6.2f), kWhite);
        // The pupil has a fixed place one pixel right of the eye's middle; here the name's last
        // letter doesn't steer it.
        Fill(
            img, [&](float px, float py) { return py >= kEyeY && Circle(x + 1.0f, kEyeY + 1.4f, 3.0f)(px, py); },
            kDark);
        Fill(img, Stroke({{x - 6.0f, kEyeY - 0.5f}, {x + 6.0f, kEyeY - 0.5f}}, 1.5f), kDark);
    }
}

void Brows(RgbaImage& img, FaceName face, Style style) {
    // Level brows come thick and straight (0), thin and arched (1) or in between.
    const uint32_t v = FaceVariant(face.base, 3);
    // The variant changes the thickness for every brow style, but the arch is used by level brows
    // alone. A bold brow of variant 0 gets 1.9 + 0.9 = 2.8.
    const float r = (face.bold ? 1.9f : 1.2f) + (v == 0 ? 0.9f : v == 2 ? 0.4f : 0.0f);
    const float arch = v == 0 ? 0.0f : v == 1 ? 3.0f : 1.5f;
    for (int i = 0; i < 2; ++i) {
        const float x = kEyeX[i];
        // Inner is the end nearer the nose, to the right on the first brow and to the left on the
        // second, so one pair of coordinates serves both brows mirrored. A frown on the first runs
        // from (22, 23) down to (32, 28).
        const float inner = i == 0 ? x + 5.0f : x - 5.0f, outer = i == 0 ? x - 5.0f : x + 5.0f;
        switch (style) {
        case Style::BrowsRaised:
            Fill(img, Stroke(Bow(x - 5.5f, x + 5.5f, kBrowY - 2.0f, kBrowY - 5.5f), r), kDark);
            break;
        case Style::BrowsFrown:
            Fill(img, Stroke({{outer, kBrowY - 3.0f}, {inner, kBrowY + 2.0f}}, r + 0.3f), kDark);
            break;
        case Style::BrowsWorried: Fill(img, Stroke({{outer, kBrowY + 1.5f}, {inner, kBrowY - 3.0f}}, r), kDark); break;
        default: Fill(img, Stroke(Bow(x - 5.0f, x + 5.0f, kBrowY, kBrowY - arch), r), kDark); break;
        }
    }
}

void Mouth(RgbaImage& img, FaceName face, Style style) {
    const float r = face.bold ? 1.9f : 1.4f;
    const float x = kMouthX, y = kMouthY;
    switch (style) {
    // With y downwards a smile has its middle lower than its ends: ends at 47, middle at 51.5. The
    // frown swaps the two offsets.
    case Style::MouthSmile: Fill(img, Stroke(Bow(x - 6.0f, x + 6.0f, y - 2.0f, y + 2.5f), r), kLips); break;
    case Style::MouthFrown: Fill(img, Stroke(Bow(x - 6.0f, x + 6.0f, y + 2.5f, y - 2.0f), r), kLips); break;
    case Style::MouthFlat: Fill(img, Stroke({{x - 5.0f, y}, {x + 5.0f, y}}, r), kLips); break;
    case Style::MouthRound:
        Fill(img, Ellipse(x, y, 3.2f + r * 0.5f, 3.8f + r * 0.5f), kLips);
        Fill(img, Ellipse(x, y + 0.4f, 2.0f, 2.6f), Rgba8{70, 20, 24, 255});
        break;
    case Style::MouthGrin: {
        // The lower half of an ellipse centred on the mouth's straight top edge, y = 46. The lip
        // shape and the inside share that edge, so the lip shows along the sides and bottom but
        // not across the top.
        auto open = [x, y](float rx, float ry) {
            return [=](float px, float py) { return py >= y - 3.0f && Ellipse(x, y - 3.0f, rx, ry)(px, py); };
        };
        Fill(img, open(8.0f + r * 0.4f, 7.5f + r * 0.4f), kLips);
        Fill(img, open(7.0f, 6.5f), Rgba8{90, 24, 30, 255});
        // The upper teeth are the inside shape again, kept only down to y = 48, so they follow the
        // curve of the mouth at the corners.
        Fill(
            img, [&](float px, float py) { return py <= y - 1.0f && open(7.0f, 6.5f)(px, py); }, kWhite);
        Fill(img, Ellipse(x + 1.0f, y + 2.6f, 3.6f, 1.8f), Rgba8{232, 112, 120, 255});
        break;
    }
    case Style::MouthTeeth: {
        Fill(img, RoundRect(x - 7.0f - r * 0.5f, y - 3.5f - r * 0.5f, x + 7.0f + r * 0.5f, y + 3.5f + r * 0.5f, 3.0f),
             kLips);
        Fill(img, RoundRect(x - 6.0f, y - 2.5f, x + 6.0f, y + 2.5f, 2.0f), kWhite);
        Fill(img, Stroke({{x - 6.0f, y}, {x + 6.0f, y}}, 0.5f), kLips);
        // Three upright lines and the level one above divide the white into four columns and two
        // rows, eight teeth.
        for (float t : {-3.0f, 0.0f, 3.0f}) Fill(img, Stroke({{x + t, y - 2.5f}, {x + t, y + 2.5f}}, 0.5f), kLips);
        break;
    }
    default: break;
    }
}

// --- worn on the head

void Hair(RgbaImage& img, std::string_view name, const std::vector<std::string>& w) {
    auto has = [&](std::string_view word) { return HasWord(w, word); };
    // People's own hair comes in its colours; the styles anyone wears are
    // near white for the hair tint.
    const bool own = has("hair");
    // Without the word "hair" in the name the piece stays pale, and the person's own colour isn't
    // looked up.
    const Rgba8 base = own ? OwnHairColor(name) : kLightHair;
    const Rgba8 shade = own ? Darken(base, 0.25f) : kLightHairShade;
    // The skull's top, the back of the head down to the ear, and a fringe.
    auto cap = [](float fringe, float back) {
        // The circle is 2 wider than the head and sits 1 higher, so the hair stands out over the
        // skull. Left of x = 20 is the back of the head, cut at `back`; to the right the hairline
        // starts at `fringe` and sinks slightly. cap(18, 31) ends at y = 31 behind and at 18 + 30
        // * 0.08 = 20.4 at x = 50.
        return [=](float x, float y) {
            if (!Circle(kHeadX, kHeadY - 1.0f, kHeadR + 2.0f)(x, y)) return false;
            const float edge = x < 20.0f ? back : fringe + (x - 20.0f) * 0.08f;
            return y < edge;
        };
    };
    // Tested before the cuts are chosen, so the word also overrides the cut that own hair would
    // get from its hash. The sides take the darker shade to set off the crest.
    if (has("mohawk")) {
        Fill(img, cap(16.0f, 24.0f), shade);
        Fill(img, Polygon({{24, 18}, {26, 2}, {31, 10}, {34, 0}, {38, 9}, {42, 3}, {42, 18}}), base);
        return;
    }
    // Own hair takes one of the first six cuts; the shabby cut is the styles' own.
    static constexpr uint32_t kShabby = 6;
    // Own hair hashes its whole name, so a person keeps one colour while differently named hair
    // pieces may differ in cut. Cuts 3 to 5 are reached by own hair alone; a style with none of
    // the known words gets the quiff of the default case.
    const uint32_t v = own ? Variant(name, 6) : has("slicked") ? 1u : has("leaky") ? 2u : has("shabby") ? kShabby : 0u;
    switch (v) {
    case 1: // slicked flat with a shine
        Fill(img, cap(19.0f, 30.0f), base);
        Fill(img, Stroke(Bow(18.0f, 46.0f, 14.0f, 10.0f), 1.3f), Lighten(base, 0.5f));
        break;
    case 2: // strands falling over the forehead
        Fill(img, cap(17.0f, 32.0f), base);
        Fill(img, Polygon({{30, 12}, {36, 24}, {38, 14}, {44, 23}, {45, 13}, {52, 20}, {50, 11}}), base);
        Fill(img, Stroke({{26, 10}, {34, 20}}, 0.8f), shade);
        break;
    case 3: // spiky
        Fill(img, cap(17.0f, 30.0f), base);
        Fill(img,
             Polygon({{8, 22},
                      {6, 8},
                      {16, 14},
                      {18, 1},
                      {27, 10},
                      {33, 0},
                      {38, 10},
                      {47, 2},
                      {47, 13},
                      {57, 9},
                      {54, 20}}),
             base);
        Fill(img, Stroke({{30, 6}, {32, 14}}, 0.8f), shade);
        break;
    case 4: // long, down the back to the shoulders
        // The cap's circle ends at y = 61, so a `back` of 62 leaves the whole rear of it filled.
        // The rounded box then carries the hair outside the circle.
        Fill(img, cap(18.0f, 62.0f), base);
        Fill(img, RoundRect(4, 22, 20, 63, 6), base);
        Fill(img, Stroke({{10, 26}, {12, 58}}, 0.8f), shade);
        break;
    case 5: // a bun on top
        Fill(img, cap(16.0f, 30.0f), base);
        // Shade first, then a smaller circle in the hair's colour, which leaves a rim that
        // separates the bun from the cap.
        Fill(img, Circle(28.0f, 6.0f, 7.0f), shade);
        Fill(img, Circle(28.0f, 6.0f, 5.8f), base);
        break;
    case kShabby: // thin and torn, the scalp showing through
        // The bald spots are left unfilled, not painted in skin colour, so that they show the head
        // under the hair whatever its tint.
        Fill(
            img,
            [&](float x, float y) {
                return cap(15.0f, 28.0f)(x, y) && !Circle(38, 11, 4.5f)(x, y) && !Circle(22, 12, 3.5f)(x, y);
            },
            base);
        Fill(img, Polygon({{30, 14}, {33, 24}, {36, 15}, {42, 22}, {44, 14}}), base);
        Fill(img, Stroke({{14, 16}, {10, 26}, {14, 34}}, 1.0f), shade);
        break;
    default: // pushed back into a quiff
        Fill(img, cap(18.0f, 31.0f), base);
        Fill(img, Ellipse(44.0f, 12.0f, 10.0f, 6.0f), base);
        Fill(img, Stroke(Bow(30.0f, 50.0f, 13.0f, 8.0f), 0.9f), shade);
        break;
    }
}

void Beard(RgbaImage& img, std::string_view name) {
    // The colour hangs on the name's first word and the shape on the whole name, so beard and hair
    // match in colour while the cut varies.
    const Rgba8 c = OwnHairColor(name);
    // Both beard shapes leave this ellipse empty, so that the beard has an opening where the mouth
    // glyphs are drawn.
    auto mouthHole = Ellipse(kMouthX, kMouthY, 7.0f, 4.0f);
    if (Variant(name, 3) == 0) { // a goatee under the mouth
        Fill(
            img, [&](float x, float y) { return Ellipse(kMouthX, 57.0f, 7.0f, 6.0f)(x, y) && !mouthHole(x, y); }, c);
        return;
    }
    Fill(
        img,
        [&](float x, float y) {
            // The head's rim has radius kHeadR + 1, so the extra 1.5 lets the beard cover the
            // outline along the jaw.
            const bool jaw = y > 41.0f && Circle(kHeadX, kHeadY, kHeadR + 1.5f)(x, y);
            // Only the right side gets a sideburn, reaching up to y = 33, above where the jaw part
            // starts.
            const bool sideburn = y > 33.0f && x > 50.0f && Circle(kHeadX, kHeadY, kHeadR + 1.0f)(x, y);
            return (jaw || sideburn) && !mouthHole(x, y);
        },
        c);
    Fill(img, Stroke(Bow(kMouthX - 7.0f, kMouthX + 7.0f, kMouthY - 3.0f, kMouthY - 5.5f), 2.2f), Darken(c, 0.15f));
}

void Moustache(RgbaImage& img, std::string_view name) {
    const Rgba8 c = OwnHairColor(name);
    // The two halves mirror each other about kMouthX and start from the same point, so no gap
    // shows under the nose.
    Fill(img,
         Stroke({{kMouthX, kMouthY - 4.5f}, {kMouthX - 8.0f, kMouthY - 2.0f}, {kMouthX - 10.0f, kMouthY + 1.0f}}, 2.2f),
         c);
    Fill(img,
         Stroke({{kMouthX, kMouthY - 4.5f}, {kMouthX + 8.0f, kMouthY - 2.0f}, {kMouthX + 10.0f, kMouthY + 1.0f}}, 2.2f),
         c);
}

// A band across the eyes with holes to look through.
void EyeMask(RgbaImage& img, std::string_view name) {
    const Rgba8 c = Darken(NameColor(name, true), 0.35f);
    Fill(
        img,
        [](float x, float y) {
            return RoundRect(13.0f, kEyeY - 7.0f, 55.0f, kEyeY + 6.0f, 5.0f)(x, y) &&
                   !Ellipse(kEyeX[0], kEyeY, 5.6f, 5.0f)(x, y) && !Ellipse(kEyeX[1], kEyeY, 5.6f, 5.0f)(x, y);
        },
        c);
    // The strap's loose end runs left and up from the band, towards the back of the head.
    Fill(img, Stroke({{13.0f, kEyeY - 2.0f}, {6.0f, kEyeY - 6.0f}}, 1.6f), c);
}

void Glasses(RgbaImage& img) {
    for (float x : kEyeX) {
        // An alpha of 70 out of 255 keeps the lens faint, so that the eyes stay visible through
        // it. The frame spans radius 6.6 to 8 and covers the lens's edge at 7.5.
        Fill(img, Circle(x, kEyeY, 7.5f), Rgba8{190, 226, 250, 70});
        Fill(
            img, [x](float px, float py) { return Circle(x, kEyeY, 8.0f)(px, py) && !Circle(x, kEyeY, 6.6f)(px, py); },
            kDark);
    }
    Fill(img, Stroke(Bow(kEyeX[0] + 7.5f, kEyeX[1] - 7.5f, kEyeY - 1.0f, kEyeY - 3.0f), 1.1f), kDark);
    Fill(img, Stroke({{kEyeX[0] - 8.0f, kEyeY - 1.0f}, {10.0f, kEyeY - 3.0f}}, 1.1f), kDark);
}

void Scars(RgbaImage& img) {
    const Rgba8 c{160, 70, 66, 255};
    Fill(img, Stroke({{kEyeX[1] - 4.0f, kEyeY - 11.0f}, {kEyeX[1] + 5.0f, kEyeY + 10.0f}}, 1.3f), c);
    // Stitches at a quarter, half and three quarters of the long scar. The 9 and 21 are that
    // scar's width and height, so they have to change with its end points; t = 0.5 gives (44.5,
    // 34.5), its middle.
    for (float t : {0.25f, 0.5f, 0.75f}) {
        const float x = kEyeX[1] - 4.0f + 9.0f * t, y = kEyeY - 11.0f + 21.0f * t;
        Fill(img, Stroke({{x - 3.0f, y + 1.0f}, {x + 3.0f, y - 1.0f}}, 0.9f), c);
    }
    Fill(img, Stroke({{kEyeX[0] - 6.0f, kMouthY - 6.0f}, {kEyeX[0] + 1.0f, kMouthY - 9.0f}}, 1.1f), c);
}

void Nose(RgbaImage& img, std::string_view name) {
    const uint32_t v = Variant(name, 3);
    const float x = 40.0f, y = 42.0f;
    if (v == 1) {
        Fill(img, Polygon({{x - 1.0f, y - 7.0f}, {x + 5.0f, y + 2.0f}, {x - 2.0f, y + 2.0f}}), kSkinEdge);
        Fill(img, Polygon({{x - 0.5f, y - 5.0f}, {x + 3.5f, y + 1.0f}, {x - 1.5f, y + 1.0f}}), kSkin);
        return;
    }
    // Both round noses and the pointed one use the head's skin colours, so the tint that suits the
    // head suits the nose as well.
    const float r = v == 2 ? 5.0f : 3.4f;
    Fill(img, Circle(x, y, r + 1.0f), kSkinEdge);
    Fill(img, Circle(x, y, r), kSkin);
}

void Head(RgbaImage& img) {
    Fill(img, Ellipse(11.0f, kHeadY + 2.0f, 5.0f, 6.5f), kSkinEdge);
    Fill(img, Circle(kHeadX, kHeadY, kHeadR + 1.0f), kSkinEdge);
    Fill(img, Circle(kHeadX, kHeadY, kHeadR), kSkin);
    Fill(img, Ellipse(11.0f, kHeadY + 2.0f, 3.6f, 5.0f), kSkin);
    Fill(img, Ellipse(kEyeX[1] + 4.0f, kMouthY - 5.0f, 4.0f, 2.5f), Rgba8{252, 220, 220, 120});
}

// --- body and clothes; each fills its own picture

// Trousers: a muted colour of the sheet.
Rgba8 TrousersColor(std::string_view sheet) {
    static constexpr std::array<Rgba8, 6> kCloth{{{58, 80, 128, 255},
                                                  {108, 78, 54, 255},
                                                  {88, 90, 100, 255},
                                                  {50, 50, 60, 255},
                                                  {150, 132, 96, 255},
                                                  {62, 92, 64, 255}}};
    // The number mixed in differs from the one used for the shirt pattern, so that the trousers'
    // colour doesn't decide the pattern.
    return kCloth[Fnv1a::Mix(Fnv1a::Hash32(sheet), 3) % kCloth.size()];
}

// An outfit worked out afresh from the name for each clothed part. Torso, arms and legs are drawn
// in separate calls and match because they arrive at the same values.
struct Sheet {
    Rgba8 cloth;    // shirt, sleeves
    Rgba8 trousers; // pelvis, legs
    bool suit = false;
    // 0 is a plain shirt, 1 stripes, 2 overalls, 3 a vest; a suit ignores it.
    uint32_t pattern = 0;
};

Sheet SheetOf(std::string_view name) {
    // Drops the text after the last underscore: "joe_suit_torso" and "joe_suit_leg" both give
    // "joe_suit". Parts match only when everything before that underscore is equal. A name without
    // one is used whole.
    const size_t cut = name.rfind('_');
    const std::string_view sheet = cut == std::string_view::npos ? name : name.substr(0, cut);
    Sheet s;
    s.suit = HasWord(Words(sheet), "suit");
    s.cloth = NameColor(sheet, false);
    s.trousers = TrousersColor(sheet);
    if (s.suit) {
        // The cloth is darkened before it is copied, so jacket and trousers end up the same
        // colour.
        s.cloth = Darken(s.cloth, 0.55f);
        s.trousers = s.cloth;
    }
    s.pattern = Fnv1a::Mix(Fnv1a::Hash32(sheet), 5) % 4u;
    return s;
}

void Torso(RgbaImage& img, const Sheet& s) {
    const Rgba8 edge = Darken(s.cloth, 0.35f);
    // A trapezium wider at the hem, pulled in by `inset` on its sides. Drawing it at 0 in the edge
    // colour and at 2 in the cloth leaves a dark outline.
    auto body = [](float inset) {
        return Polygon(
            {{10 + inset, 4 + inset}, {54 - inset, 4 + inset}, {58 - inset, 62 - inset}, {6 + inset, 62 - inset}});
    };
    Fill(img, body(0.0f), edge);
    Fill(img, body(2.0f), Gradient(Lighten(s.cloth, 0.12f), s.cloth, 4.0f, 62.0f));
    if (s.suit) {
        Fill(img, Polygon({{24, 4}, {40, 4}, {32, 30}}), kWhite);
        Fill(img, Polygon({{30, 8}, {34, 8}, {35, 26}, {32, 30}, {29, 26}}), Rgba8{190, 40, 48, 255});
        Fill(img, Stroke({{24, 4}, {32, 34}, {40, 4}}, 1.0f), edge);
        // Returns early so that the shirt's collar, pattern and buttons don't land on the suit.
        return;
    }
    Fill(img, Polygon({{24, 4}, {40, 4}, {32, 14}}), Lighten(s.cloth, 0.55f));
    switch (s.pattern) {
    case 1: // stripes
        // Stripes start at y = 20, 29, 38, 47 and 56. The last ends at 59, just above the inner
        // hem at 60.
        for (float y = 20.0f; y < 60.0f; y += 9.0f)
            Fill(img, RoundRect(8, y, 56, y + 3.0f, 0.0f), Lighten(s.cloth, 0.35f));
        break;
    case 2: // overalls: a bib with straps
        // The bib takes the trousers' colour, the same one Pelvis uses, so the overalls carry on
        // from one picture to the next.
        Fill(img, RoundRect(18, 26, 46, 62, 3), s.trousers);
        Fill(img, Stroke({{20, 4}, {21, 28}}, 2.2f), s.trousers);
        Fill(img, Stroke({{44, 4}, {43, 28}}, 2.2f), s.trousers);
        break;
    case 3: // a vest over the shirt
        Fill(img, Polygon({{10, 6}, {26, 6}, {30, 62}, {8, 62}}), Darken(s.cloth, 0.3f));
        Fill(img, Polygon({{38, 6}, {54, 6}, {56, 62}, {34, 62}}), Darken(s.cloth, 0.3f));
        break;
    default: break;
    }
    // Drawn after the pattern, so the buttons stay visible on stripes, bib and vest alike.
    for (float y : {24.0f, 36.0f, 48.0f}) Fill(img, Circle(32.0f, y, 1.8f), edge);
}

void Pelvis(RgbaImage& img, const Sheet& s) {
    Fill(img, RoundRect(3, 1, 61, 31, 8), Darken(s.trousers, 0.3f));
    Fill(img, RoundRect(5, 3, 59, 29, 6), s.trousers);
    Fill(img, RoundRect(4, 2, 60, 9, 2), Rgba8{60, 40, 30, 255});
    Fill(img, RoundRect(28, 2, 36, 9, 1), Rgba8{220, 190, 90, 255});
}

void Limb(RgbaImage& img, Rgba8 c, float r) {
    // The end points are set so that the rim fills the height whatever the radius: r = 12 puts
    // them at y = 13 and 51 with radius 13, covering 0 to 64. The limb is centred at x = 16 in a
    // picture 32 wide, so an r above 15 would be cut off at the sides.
    Fill(img, Capsule(16, r + 1.0f, 16, 63.0f - r, r + 1.0f), Darken(c, 0.35f));
    Fill(img, Capsule(16, r + 1.0f, 16, 63.0f - r, r - 0.5f), c);
}

void Shin(RgbaImage& img, const Sheet& s) {
    // The leg stands left of the middle to leave room for the shoe's toe, which reaches x = 31.5
    // of 32.
    Fill(img, Capsule(14, 10, 14, 44, 10.5f), Darken(s.trousers, 0.35f));
    Fill(img, Capsule(14, 10, 14, 44, 9.0f), s.trousers);
    // The shoe points the way the character faces.
    Fill(img, Ellipse(19, 54, 12.5f, 8.5f), Rgba8{28, 22, 20, 255});
    Fill(img, Ellipse(21, 51, 6.0f, 2.5f), Rgba8{90, 80, 76, 255});
}

// The thumb is a slanted capsule in the same 32 x 32 picture as the whole hand.
void Hand(RgbaImage& img, bool thumb) {
    if (thumb) {
        Fill(img, Capsule(12, 10, 20, 22, 6.0f), kSkinEdge);
        Fill(img, Capsule(12, 10, 20, 22, 4.8f), kSkin);
        return;
    }
    Fill(img, Circle(16, 16, 13.5f), kSkinEdge);
    Fill(img, Circle(16, 16, 12.0f), kSkin);
}

void Bag(RgbaImage& img, std::string_view name) {
    // A colour word in the name wins; without one the bag is brown.
    const Rgba8 leather = WordColor(name).value_or(Rgba8{150, 100, 60, 255});
    Fill(img, RoundRect(10, 8, 54, 60, 10), Darken(leather, 0.4f));
    Fill(img, RoundRect(12, 10, 52, 58, 9), leather);
    Fill(img, RoundRect(12, 10, 52, 30, 9), Lighten(leather, 0.15f));
    // The clasp spans y = 24 to 34, across the flap's lower edge at 30, so it seems to hold the
    // flap shut.
    Fill(img, RoundRect(29, 24, 35, 34, 1), Rgba8{220, 190, 90, 255});
    Fill(img, Stroke({{20, 8}, {20, 2}, {44, 2}, {44, 8}}, 2.0f), Darken(leather, 0.4f));
}

void Megaphone(RgbaImage& img) {
    Fill(img, Polygon({{10, 26}, {52, 8}, {52, 56}, {10, 38}}), Rgba8{200, 50, 40, 255});
    Fill(img, Polygon({{10, 29}, {46, 16}, {46, 22}, {10, 33}}), Rgba8{240, 240, 236, 255});
    // The cone's mouth comes after the cone so that it hides the straight cut at its wide end.
    Fill(img, Ellipse(53, 32, 5, 24), Rgba8{120, 30, 26, 255});
    Fill(img, RoundRect(2, 26, 12, 38, 2), Rgba8{60, 60, 66, 255});
}

// A sleeper's "Z", white with a dark rim, for the sleep particles.
void SleepZ(RgbaImage& img) {
    const std::vector<Point> z{{14, 14}, {50, 14}, {14, 50}, {50, 50}};
    // The same path is drawn twice; 7 less 4.5 leaves a rim of 2.5 all round.
    Fill(img, Stroke(z, 7.0f), kInk);
    Fill(img, Stroke(z, 4.5f), kWhite);
}

// A quaver, for the whistling notes.
void MusicNote(RgbaImage& img) {
    Fill(img, Ellipse(22, 48, 11, 8), kInk);
    Fill(img, Capsule(31, 46, 31, 10, 3.0f), kInk);
    Fill(img, Polygon({{31, 8}, {50, 18}, {50, 26}, {31, 17}}), kInk);
    // The white goes on after the stem, so the stem doesn't cut into the note's head.
    Fill(img, Ellipse(22, 47, 8, 5.5f), kWhite);
}

void CharacterPart(RgbaImage& img, std::string_view name) {
    const std::vector<std::string> w = Words(name);
    auto has = [&](std::string_view word) { return HasWord(w, word); };
    // The first matching word wins, so the order of these tests is part of the naming rules: a
    // name with both "head" and "scars" draws the head, and one with "hand" and "bag" draws the
    // bag.
    if (has("head")) return Head(img);
    if (has("shadow")) return Fill(img, Ellipse(32, 32, 30, 28), Rgba8{0, 0, 0, 70});
    if (has("megaphone")) return Megaphone(img);
    if (has("sleep")) return SleepZ(img);
    if (has("note")) return MusicNote(img);
    if (has("nose")) return Nose(img, name);
    if (has("glasses")) return Glasses(img);
    if (has("scars")) return Scars(img);
    if (has("moustache")) return Moustache(img, name);
    if (has("beard")) return Beard(img, name);
    if (has("mask")) return EyeMask(img, name);
    if (has("bag") || has("backpack")) return Bag(img, name);
    // Worked out only here because the pieces above don't use clothes colours.
    const Sheet sheet = SheetOf(name);
    if (has("torso")) return Torso(img, sheet);
    if (has("pelvis")) return Pelvis(img, sheet);
    if (has("hand")) return Hand(img, false);
    if (has("finger")) return Hand(img, true);
    if (has("shin")) return Shin(img, sheet);
    if (has("leg")) return Limb(img, sheet.trousers, 12.0f);
    if (has("sleeve")) {
        Fill(img, Ellipse(16, 22, 15.5f, 21.0f), Darken(sheet.cloth, 0.35f));
        Fill(img, Ellipse(16, 22, 14.0f, 19.5f), Darken(sheet.cloth, 0.1f));
        return;
    }
    if (has("forearm")) {
        Limb(img, sheet.cloth, 9.0f);
        // A lighter cuff laid over the lower end of the forearm.
        Fill(img, RoundRect(8, 52, 24, 60, 2), Lighten(sheet.cloth, 0.4f));
        return;
    }
    if (has("arm")) return Limb(img, sheet.cloth, 10.0f);
    // Anything else worn on the head is hair ("PushedBack", "Mohawk", ...).
    Hair(img, name, w);
}

// The kinds of frame a part can need, not the parts themselves: Head also stands for bags, notes
// and other square pictures.
enum class Shape { Head, Limb, Hand, Pelvis, Torso };

Shape ShapeOf(std::string_view name) {
    const std::vector<std::string> w = Words(name);
    auto has = [&](std::string_view word) { return HasWord(w, word); };
    // These come before the body words, as they do in CharacterPart, so a name with "hand" and
    // "bag" gets the bag's 64 x 64 frame and not the hand's 32 x 32.
    for (std::string_view head : {"head", "nose", "glasses", "scars", "moustache", "beard", "mask", "bag", "backpack",
                                  "shadow", "megaphone", "sleep", "note", "hair"})
        if (has(head)) return Shape::Head;
    if (has("torso")) return Shape::Torso;
    if (has("pelvis")) return Shape::Pelvis;
    if (has("hand") || has("finger")) return Shape::Hand;
    if (has("arm") || has("forearm") || has("leg") || has("shin") || has("sleeve")) return Shape::Limb;
    // Hair styles such as "Mohawk" match no word and end here, in the head's frame. So does a new
    // body part until its word is added above.
    return Shape::Head;
}

} // namespace

// The styles that MakeCharacterArt has a drawing for. A new face glyph needs a case in both
// switches; left out of the other one, it would be drawn as a character part.
bool IsCharacterStyle(Style style) {
    switch (style) {
    case Style::CharacterPart:
    case Style::EyesOpen:
    case Style::EyesClosed:
    case Style::EyesCrossed:
    case Style::EyesHeart:
    case Style::EyesLidded:
    case Style::Brows:
    case Style::BrowsRaised:
    case Style::BrowsFrown:
    case Style::BrowsWorried:
    case Style::MouthSmile:
    case Style::MouthGrin:
    case Style::MouthFrown:
    case Style::MouthRound:
    case Style::MouthFlat:
    case Style::MouthTeeth: return true;
    default: return false;
    }
}

SpriteArt::Size CharacterPictureSize(std::string_view name, Style style) {
    // Face glyphs share the head's frame whatever their name says, so they can be laid over the
    // head without an offset.
    if (style != Style::CharacterPart) return {64, 64};
    // The drawing functions use fixed pixel coordinates made for these sizes. Changing a size here
    // crops or shifts the piece; it doesn't scale it.
    switch (ShapeOf(name)) {
    case Shape::Limb: return {32, 64};
    case Shape::Hand: return {32, 32};
    case Shape::Pelvis: return {64, 32};
    default: return {64, 64};
    }
}

RgbaImage MakeCharacterArt(std::string_view name, Style style) {
    // The size comes from the same function that answers size queries, so the picture can't differ
    // from the size reported for it.
    const SpriteArt::Size size = CharacterPictureSize(name, style);
    RgbaImage img(size.width, size.height);
    // The face glyphs get the name without its prefix; CharacterPart below is given the full name.
    const FaceName face = Face(name);
    switch (style) {
    case Style::EyesOpen: EyesOpen(img, face); break;
    case Style::EyesClosed: EyesClosed(img, face); break;
    case Style::EyesCrossed: EyesCrossed(img, face); break;
    case Style::EyesHeart: EyesHeart(img, face); break;
    case Style::EyesLidded: EyesLidded(img, face); break;
    case Style::Brows:
    case Style::BrowsRaised:
    case Style::BrowsFrown:
    case Style::BrowsWorried: Brows(img, face, style); break;
    case Style::MouthSmile:
    case Style::MouthGrin:
    case Style::MouthFrown:
    case Style::MouthRound:
    case Style::MouthFlat:
    case Style::MouthTeeth: Mouth(img, face, style); break;
    default: CharacterPart(img, name); break;
    }
    return img;
}

} // namespace vellora::engine::art
