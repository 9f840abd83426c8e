/*
 * Draws cartoon portraits from filled shapes, with a hash of the name choosing the look, so the
 * same name gives the same person. The look is settled first, then painted back to front, later
 * shapes covering earlier ones. Coordinates are written for a 256 x 256 frame with y growing
 * downwards and scaled to the requested size. The layered variant strips the last word from the
 * name, reuses the look of what remains and draws one piece in the same frame, so the pieces stack
 * without offsets.
 */
#include "engine/render/SpriteArtPortrait.h"

#include "engine/render/SpriteArtShapes.h"

namespace vellora::engine::art {
namespace {

// Indexed by hairColor without a bounds check, so the number of entries must match the 7 passed to
// Pick; kSkin is tied to its 5 in the same way.
constexpr Rgba8 kHair[] = {{40, 30, 26, 255},    {110, 66, 34, 255}, {226, 190, 90, 255}, {186, 70, 34, 255},
                           {170, 170, 178, 255}, {60, 90, 190, 255}, {214, 92, 160, 255}};
constexpr Rgba8 kSkin[] = {
    {250, 214, 184, 255}, {232, 186, 146, 255}, {196, 140, 100, 255}, {150, 100, 70, 255}, {100, 66, 46, 255}};

// Independent picks from one hash: each field reads its own digits.
int Pick(uint32_t& h, int count) {
    // The remainder is the pick and the quotient carries on to the next one. A hash of 1000 gives
    // 4 of 6 and leaves 166, then 5 of 7 and leaves 23, then 3 of 5 and leaves 4.
    const int v = static_cast<int>(h % static_cast<uint32_t>(count));
    h /= static_cast<uint32_t>(count);
    return v;
}

} // namespace

// The order and counts of the picks are part of the result: changing one alters the picks after
// it, and so the face of existing names. The counts multiply to 272160, well inside 32 bits, so
// the last pick still has digits to read.
PortraitLook PortraitLookFor(std::string_view name) {
    PortraitLook look;
    look.silhouette = HasWord(Words(name), "generic");
    uint32_t h = Fnv1a::Hash32(name);
    look.hairStyle = Pick(h, 6);
    look.hairColor = Pick(h, 7);
    look.skinTone = Pick(h, 5);
    look.shirtHue = Pick(h, 12) * 30;
    look.eyes = Pick(h, 3);
    look.mouth = Pick(h, 3);
    look.beard = Pick(h, 3) == 0;
    // Keeps the backdrop 150 to 210 degrees from the shirt, so the two contrast. A shirt at 330
    // with a pick of 3 gives 540, which wraps to 180.
    look.backgroundHue = (look.shirtHue + 150 + Pick(h, 4) * 20) % 360;
    return look;
}

RgbaImage MakePortrait(std::string_view name, int s) {
    RgbaImage img(s, s);
    const PortraitLook look = PortraitLookFor(name);
    const float f = static_cast<float>(s) / 256.0f;
    auto at = [f](float v) { return v * f; };

    // A round backdrop, the shoulders in the shirt, the neck and the head.
    const Rgba8 back =
        look.silhouette ? Rgba8{150, 150, 160, 255} : FromHsv(static_cast<float>(look.backgroundHue), 0.35f, 0.9f);
    Fill(img, Circle(at(128), at(128), at(124)), Gradient(Lighten(back, 0.25f), back, 0, static_cast<float>(s)));
    const Rgba8 skin = look.silhouette ? Rgba8{96, 96, 108, 255} : kSkin[look.skinTone];
    const Rgba8 shirt = look.silhouette ? skin : FromHsv(static_cast<float>(look.shirtHue), 0.7f, 0.8f);
    const Rgba8 hair = look.silhouette ? skin : kHair[look.hairColor];
    // Clips a shape to the backdrop's circle. The shoulders are centred at y 262, below the frame,
    // and would otherwise spill into the corners. The shape is captured by value, so a temporary
    // can be passed in.
    auto inDisc = [at](auto shape) {
        return [at, shape](float x, float y) {
            return shape(x, y) && (x - at(128)) * (x - at(128)) + (y - at(128)) * (y - at(128)) <= at(124) * at(124);
        };
    };
    Fill(img, inDisc(Ellipse(at(128), at(262), at(104), at(78))), shirt);
    // The collar goes down before the neck, which covers most of it and leaves the tip between y
    // 196 and 222.
    if (!look.silhouette)
        Fill(img, Polygon({{at(104), at(186)}, {at(152), at(186)}, {at(128), at(222)}}), Lighten(shirt, 0.45f));
    Fill(img, RoundRect(at(110), at(150), at(146), at(196), at(10)), Darken(skin, 0.08f));

    // Long hair falls behind the head.
    if (look.hairStyle == 1) Fill(img, inDisc(RoundRect(at(72), at(70), at(184), at(210), at(40))), Darken(hair, 0.1f));
    Fill(img, Ellipse(at(128), at(116), at(50), at(60)), skin);
    // A silhouette ends here without ears or features. Its hairStyle still counts in one case, as
    // the long hair has already been drawn behind the head.
    if (look.silhouette) return img;
    // Ears.
    Fill(img, Ellipse(at(78), at(120), at(9), at(14)), Darken(skin, 0.1f));
    Fill(img, Ellipse(at(178), at(120), at(9), at(14)), Darken(skin, 0.1f));

    // The cut, over the top of the head.
    auto cap = [&](float low) {
        // Copies low into the returned shape, since the parameter is gone by the time Fill uses
        // it. A larger low brings the hairline further down the forehead.
        return [=](float x, float y) { return Ellipse(at(128), at(104), at(54), at(50))(x, y) && y < at(low); };
    };
    switch (look.hairStyle) {
    case 0: Fill(img, cap(92), hair); break;
    case 1: Fill(img, cap(96), hair); break;
    case 2:
        Fill(img, cap(90), hair);
        for (int i = 0; i < 5; ++i) {
            // Spikes stand at 84, 106, 128, 150 and 172, each 28 wide on a spacing of 22, so
            // neighbours overlap by 6 at the base and leave no gaps.
            const float x = at(84.0f + 22.0f * static_cast<float>(i));
            Fill(img, Polygon({{x - at(14), at(72)}, {x + at(14), at(72)}, {x, at(38)}}), hair);
        }
        break;
    case 3:
        Fill(img, cap(90), hair);
        Fill(img, Circle(at(128), at(48), at(22)), hair);
        break;
    case 4:
        // Bald keeps a tuft on each side and gets no cap.
        Fill(img, Ellipse(at(80), at(100), at(10), at(18)), hair);
        Fill(img, Ellipse(at(176), at(100), at(10), at(18)), hair);
        break;
    default: Fill(img, Capsule(at(128), at(44), at(128), at(86), at(14)), hair); break;
    }
    if (look.beard) {
        // The lower part of an ellipse reaching y 180, just past the chin at 176, with a hole left
        // around the mouth.
        auto chin = [=](float x, float y) {
            return Ellipse(at(128), at(124), at(50), at(56))(x, y) && y > at(138) &&
                   !Ellipse(at(128), at(146), at(18), at(8))(x, y);
        };
        Fill(img, chin, hair);
    }

    // Eyes, with brows in the hair's colour.
    for (float ex : {at(108), at(148)}) {
        switch (look.eyes) {
        case 1: Fill(img, Capsule(ex - at(7), at(118), ex + at(7), at(118), at(3)), kInk); break;
        // Glasses (2) also land here, so round eyes are drawn before the rims.
        default:
            Fill(img, Circle(ex, at(118), at(9)), kWhite);
            Fill(img, Circle(ex + at(1), at(119), at(5)), kInk);
            break;
        }
        if (look.eyes == 2) {
            auto ring = [=](float x, float y) {
                const float d = (x - ex) * (x - ex) + (y - at(118)) * (y - at(118));
                return d <= at(15) * at(15) && d >= at(11) * at(11);
            };
            Fill(img, ring, kInk);
        }
        Fill(img, Capsule(ex - at(10), at(100), ex + at(10), at(98), at(3)), Darken(hair, 0.2f));
    }
    // The bridge runs a little into both rims, whose facing outer edges are at 123 and 133.
    if (look.eyes == 2) Fill(img, Capsule(at(121), at(118), at(135), at(118), at(2)), kInk);
    // Nose and mouth.
    Fill(img, Ellipse(at(128), at(132), at(6), at(5)), Darken(skin, 0.15f));
    const Rgba8 lips{150, 50, 50, 255};
    switch (look.mouth) {
    case 0: {
        // Taking a second ellipse, set 4 higher, out of the first leaves a crescent: in the middle
        // it spans y 148 to 154, and the upper edge vanishes.
        auto smile = [=](float x, float y) {
            return Ellipse(at(128), at(142), at(18), at(12))(x, y) && !Ellipse(at(128), at(138), at(18), at(10))(x, y);
        };
        Fill(img, smile, lips);
        break;
    }
    case 1: Fill(img, Capsule(at(116), at(150), at(140), at(150), at(3)), lips); break;
    default:
        Fill(
            img, [=](float x, float y) { return Ellipse(at(128), at(148), at(16), at(10))(x, y) && y > at(146); },
            lips);
        Fill(img, RoundRect(at(116), at(146), at(140), at(150), at(1)), kWhite);
        break;
    }
    return img;
}

// Splits at the last underscore, so the person may contain others: "old_man_sad" is the layer
// "sad" of "old_man". Hashing the person alone gives all of that person's layers the same skin,
// hair and shirt. Without an underscore the whole name is the person and the empty layer ends up
// as a smile.
RgbaImage MakePortraitLayer(std::string_view name, int s) {
    const size_t cut = name.rfind('_');
    const std::string_view person = cut == std::string_view::npos ? name : name.substr(0, cut);
    const std::string_view layer = cut == std::string_view::npos ? std::string_view{} : name.substr(cut + 1);
    const PortraitLook look = PortraitLookFor(person);
    const float f = static_cast<float>(s) / 256.0f;
    auto at = [f](float v) { return v * f; };
    const Rgba8 skin = kSkin[look.skinTone];
    const Rgba8 hair = kHair[look.hairColor];
    const Rgba8 lips{150, 50, 50, 255};

    if (layer == "base") {
        // The skin patch is 24 by 12 in radius, enough for the widest mouth MakePortrait draws. It
        // must come after the whole portrait, and on a bearded person it also widens the gap
        // around the mouth.
        RgbaImage img = MakePortrait(person, s);
        // The face comes with its own layer: the base's mouth is covered.
        Fill(img, Ellipse(at(128), at(146), at(24), at(12)), skin);
        return img;
    }
    RgbaImage img(s, s);
    if (layer == "hat") {
        const Rgba8 felt{36, 30, 40, 255};
        Fill(img, Ellipse(at(128), at(66), at(70), at(12)), felt);
        Fill(img, RoundRect(at(88), at(6), at(168), at(66), at(6)), felt);
        Fill(img, RoundRect(at(88), at(48), at(168), at(58), at(0)), Rgba8{170, 30, 40, 255});
        return img;
    }
    if (layer.starts_with("hand")) {
        // Reads a single digit, so "hand3" is pose 3 and "hand12" is pose 1; a bare "hand" counts
        // as 1. Even poses stand at the right of the picture, odd ones at the left.
        const int pose = layer.size() > 4 ? layer[4] - '0' : 1;
        const Rgba8 sleeve = FromHsv(static_cast<float>(look.shirtHue), 0.7f, 0.7f);
        const bool raised = pose == 2 || pose == 5;
        const float x = pose % 2 == 0 ? at(206) : at(54);
        const float y = raised ? at(120) : at(214);
        // The sleeve runs from below the hand to the bottom edge, leaning outwards by 20. It goes
        // first so that the hand covers its upper end.
        Fill(img, Capsule(x, y + at(30), x + (pose % 2 == 0 ? at(20) : -at(20)), at(256), at(18)), sleeve);
        Fill(img, Circle(x, y, at(20)), skin);
        // The finger of a raised hand leans inwards, towards the face: from x 206 to 190, or from
        // 54 to 70.
        if (raised) Fill(img, Capsule(x, y - at(12), x - (pose % 2 == 0 ? at(16) : -at(16)), y - at(40), at(6)), skin);
        return img;
    }
    // A face: brows, eyes (closed for a blink) and the mouth of the word.
    const bool blink = layer == "blink";
    const bool cross = layer == "angry" || layer == "complain";
    const bool worried = layer == "sad" || layer == "unhappy" || layer == "unsure";
    for (float ex : {at(108), at(148)}) {
        const float tilt = cross ? at(6) : worried ? -at(6) : 0.0f;
        Fill(img,
             Capsule(ex - at(10), at(98) - (ex < at(128) ? -tilt : tilt), ex + at(10),
                     at(98) - (ex < at(128) ? tilt : -tilt), at(3)),
             Darken(hair, 0.2f));
        if (blink) Fill(img, Capsule(ex - at(8), at(119), ex + at(8), at(119), at(2.5f)), kInk);
    }
    if (layer == "veryhappy" || layer == "talking") {
        Fill(img, Ellipse(at(128), at(148), at(16), layer == "talking" ? at(12) : at(10)), Rgba8{90, 20, 30, 255});
        if (layer == "veryhappy") Fill(img, RoundRect(at(114), at(140), at(142), at(146), at(2)), kWhite);
    } else if (worried || cross) {
        // The smile's crescent turned over: the removed ellipse sits 4 lower, leaving an arch
        // whose middle spans y 146 to 152.
        auto frown = [=](float x, float y) {
            return Ellipse(at(128), at(158), at(18), at(12))(x, y) && !Ellipse(at(128), at(162), at(18), at(10))(x, y);
        };
        Fill(img, frown, lips);
    } else if (layer == "smirk") {
        Fill(img, Capsule(at(116), at(150), at(142), at(144), at(3)), lips);
    } else if (layer == "seriously") {
        Fill(img, Capsule(at(116), at(150), at(140), at(150), at(3)), lips);
    } else {
        // Also the fallback: smile, happy, blink and any unrecognised word get this mouth.
        auto smile = [=](float x, float y) {
            return Ellipse(at(128), at(142), at(18), at(12))(x, y) && !Ellipse(at(128), at(138), at(18), at(10))(x, y);
        };
        Fill(img, smile, lips);
    }
    return img;
}

} // namespace vellora::engine::art
