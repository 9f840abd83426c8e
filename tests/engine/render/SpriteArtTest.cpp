/*
 * Checks the pictures generated from a sprite's name and style, mostly by comparing whole images
 * or probing chosen pixels, so no reference files are needed. A name can pick the style, size,
 * colours and initials, and a style passed in overrides the guess. Further tests cover the pixel
 * font and the manifest that maps names to styles within a group. The last test generates mirrored
 * pictures and flips them back to see that their letters stay readable.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

#include "engine/Fnv1a.h"
#include "engine/text/PixelFont.h"
#include "engine/render/SpriteArt.h"
#include "engine/render/SpriteManifest.h"

using namespace vellora::engine;
using Style = SpriteArt::Style;

TEST(SpriteArt, SameNameSamePixelsAcrossStyles) {
    // Known results of 32-bit FNV-1a pin the hash, as a change to it would alter whatever is
    // derived from names; empty input gives back the starting value.
    EXPECT_EQ(Fnv1a::Hash32(""), 2166136261u);
    EXPECT_EQ(Fnv1a::Hash32("a"), 0xe40c292cu);
    EXPECT_EQ(Fnv1a::Hash32("foobar"), 0xbf9cf968u);

    const Style all[] = {Style::Icon,   Style::Gem,           Style::GoodsBox, Style::Button,   Style::Bar,
                         Style::Panel,  Style::CharacterPart, Style::Glow,     Style::Generic,  Style::Missing,
                         Style::Island, Style::Planks,        Style::Boat,     Style::Building, Style::Disc,
                         Style::Ring,   Style::Arrow,         Style::Padlock,  Style::Star,     Style::Coin,
                         Style::Shore,  Style::Cloud};
    for (Style s : all) {
        // Adds the style's number to failures inside the loop, which would otherwise all point at
        // the same lines.
        SCOPED_TRACE(static_cast<int>(s));
        const auto a = SpriteArt::Generate("cocos_milk_symbol", s);
        const auto b = SpriteArt::Generate("cocos_milk_symbol", s);
        ASSERT_FALSE(a.image.Empty());
        // Four bytes a pixel, with no padding between rows.
        EXPECT_EQ(a.image.pixels.size(), static_cast<size_t>(a.image.width * a.image.height * 4));
        // Two separate calls must agree byte for byte, so a picture may not depend on random state
        // or on what was generated before.
        EXPECT_EQ(a.image, b.image);
        EXPECT_EQ(a.border, SpriteArt::SliceBorder(s));
        EXPECT_EQ(a.image.width, SpriteArt::DefaultWidth(s));
    }
    // Names pick their own colours.
    EXPECT_NE(SpriteArt::Generate("box_salt_front").image, SpriteArt::Generate("box_stone_front").image);
    // The style is the same on both sides and the names differ just in their first word, so that
    // word must affect the picture.
    EXPECT_NE(SpriteArt::Generate("tazzo_1_Torso", Style::CharacterPart).image,
              SpriteArt::Generate("fulvex_1_Torso", Style::CharacterPart).image);
    // Shapes: a disc is opaque in the middle and clear in the corners.
    const auto icon = SpriteArt::Generate("bananas_symbol");
    EXPECT_EQ(icon.image.At(0, 0).a, 0);
    EXPECT_EQ(icon.image.At(20, 64).a, 255);
    // The size can come from the name too: the "_large" ending makes this one 256 pixels wide.
    EXPECT_EQ(SpriteArt::Generate("bananas_symbol_large").image.width, 256);
    // A ring is clear in its middle; a plate takes its name's colour word.
    const auto ring = SpriteArt::Generate("progress_ring", Style::Ring);
    EXPECT_EQ(ring.image.At(64, 64).a, 0);
    // Six pixels below the top edge, the probe lands on the band itself.
    EXPECT_EQ(ring.image.At(64, 6).a, 255);
    const auto purple = SpriteArt::Generate("Button_Station_purple", Style::Disc).image.At(64, 64);
    // The margin of 40 rules out a grey or nearly grey plate, where blue and green would be about
    // equal.
    EXPECT_GT(purple.b, purple.g + 40);
    EXPECT_NE(SpriteArt::Generate("upgrade_arrow", Style::Arrow).image,
              SpriteArt::Generate("upgrade_arrow_double", Style::Arrow).image);
}

TEST(SpriteArt, LandItsShoreAndClouds) {
    // A shore is the shallows around its land's coast: beyond the sand, clear
    // on the land's own picture; the land is opaque in the middle.
    const RgbaImage land = SpriteArt::Generate("world_9_beach", Style::Island).image;
    // Land and shore are compared below at the same coordinates, so both pictures need the same
    // size and the same coastline, although their names differ by the "_shore" ending.
    const RgbaImage shore = SpriteArt::Generate("world_9_beach_shore", Style::Shore).image;
    EXPECT_EQ(land.At(384, 288).a, 255);
    // The shallows run on beneath the land, partly transparent, so no gap can open between the two
    // at the coast.
    EXPECT_EQ(shore.At(384, 288).a, 110);
    // Every fourth pixel in both directions is sampled, one in sixteen, so a count of 100 stands
    // for roughly 1600 pixels.
    int shallowsOnly = 0, landBeyondShore = 0;
    for (int y = 0; y < land.height; y += 4)
        for (int x = 0; x < land.width; x += 4) {
            if (shore.At(x, y).a > 0 && land.At(x, y).a == 0) ++shallowsOnly;
            if (land.At(x, y).a > 0 && shore.At(x, y).a == 0) ++landBeyondShore;
        }
    EXPECT_GT(shallowsOnly, 100);
    // Zero, not merely few: a single sample of land outside the shallows would fail.
    EXPECT_EQ(landBeyondShore, 0);
    // A beach is sand through and through; other land has grass.
    auto green = [](const RgbaImage& img) {
        // Counts sampled opaque pixels with more green than red. Sand has at least as much red as
        // green, so it adds nothing, and half-transparent edges are left out.
        int n = 0;
        for (int y = 0; y < img.height; y += 4)
            for (int x = 0; x < img.width; x += 4)
                if (img.At(x, y).a == 255 && img.At(x, y).g > img.At(x, y).r) ++n;
        return n;
    };
    EXPECT_EQ(green(land), 0);
    EXPECT_GT(green(SpriteArt::Generate("world_9_island", Style::Island).image), 1000);

    // A cloud's body is opaque, its corners clear.
    const RgbaImage cloud = SpriteArt::Generate("fog_cloud_2", Style::Cloud).image;
    // Walks 21 points around an ellipse centred on (128, 96), 2% inside its rim. At angle 0 the
    // point is 128 + 102.4 * 0.98, cut down to x 228, at y 96.
    for (float a = 0.0f; a < 6.28f; a += 0.3f)
        EXPECT_EQ(cloud
                      .At(static_cast<int>(128 + 0.4f * 256 * 0.98f * std::cos(a)),
                          static_cast<int>(96 + 0.32f * 192 * 0.98f * std::sin(a)))
                      .a,
                  255);
    EXPECT_EQ(cloud.At(2, 2).a, 0);
}

TEST(SpriteArt, MissingSpriteIsAMagentaChecker) {
    const auto p = SpriteArt::Generate(SpriteArt::kMissingSpriteName);
    ASSERT_EQ(p.image.width, 64);
    ASSERT_EQ(p.image.height, 64);
    const Rgba8 magenta{255, 0, 255, 255}, black{0, 0, 0, 255};
    // The colour follows the parity of x / 8 + y / 8: (7, 7) gives 0, (8, 0) gives 1 and is black,
    // (8, 8) gives 2 and is magenta again, and (63, 63) gives 14.
    EXPECT_EQ(p.image.At(0, 0), magenta);
    EXPECT_EQ(p.image.At(7, 7), magenta);
    EXPECT_EQ(p.image.At(8, 0), black);
    EXPECT_EQ(p.image.At(0, 8), black);
    EXPECT_EQ(p.image.At(8, 8), magenta);
    EXPECT_EQ(p.image.At(63, 63), magenta);
    EXPECT_FALSE(p.border.Any());
}

TEST(SpriteArt, SlicedStylesKeepTheirCornersInsideTheBorder) {
    for (Style s : {Style::Button, Style::Bar, Style::Panel}) {
        const auto p = SpriteArt::Generate("button_green", s);
        ASSERT_TRUE(p.border.Any());
        // Strictly less, so at least one column and one row remain between the borders to be
        // stretched.
        EXPECT_LT(p.border.left + p.border.right, p.image.width);
        EXPECT_LT(p.border.top + p.border.bottom, p.image.height);
        // Stretching the middle repeats one colour along the row.
        const int mx = p.border.left, my = p.image.height / 2;
        // Compares the first and the last column between the side borders, halfway down the
        // picture.
        EXPECT_EQ(p.image.At(mx, my), p.image.At(p.image.width - p.border.right - 1, my));
    }
    const Rgba8 green = SpriteArt::Generate("button_green").image.At(96, 40);
    EXPECT_GT(green.g, green.r); // a colour word in the name picks the colour
}

TEST(SpriteArt, StylesAndInitialsFromNames) {
    // The less obvious cases: "box" matches with a digit after it but not as the start of "boxes";
    // a gem word wins over "icon"; and "island" stays Generic, so the Island style has to be asked
    // for.
    const std::pair<const char*, Style> styles[] = {
        {"MissingSprite", Style::Missing}, {"bananas_symbol", Style::Icon}, {"GemsS_icon", Style::Gem},
        {"diamond", Style::Gem},           {"box2_front", Style::GoodsBox}, {"box_stone_iso", Style::GoodsBox},
        {"boxes", Style::Generic},         {"button_green", Style::Button}, {"ProgressBar", Style::Bar},
        {"window_frame", Style::Panel},    {"light_glow", Style::Glow},     {"island_level_1", Style::Generic},
    };
    for (const auto& [name, style] : styles) EXPECT_EQ(SpriteArt::GuessStyle(name), style) << name;

    // The second argument caps the length, which drops the "1" here. Underscores and capitals
    // start a new word, and a digit counts on its own, as "f2_eyes" giving F2E shows. A name
    // without letters or digits yields an empty string.
    EXPECT_EQ(SpriteArt::Initials("island_level_1", 2), "IL");
    EXPECT_EQ(SpriteArt::Initials("MissingSprite", 2), "MS");
    EXPECT_EQ(SpriteArt::Initials("f2_eyes", 3), "F2E");
    EXPECT_EQ(SpriteArt::Initials("__", 2), "");

    // Two glyphs of 5 columns and a gap of 1 make 11, doubled by the scale to 22.
    EXPECT_EQ(PixelFont::TextWidth("AB", 2), 22);
    EXPECT_FALSE(PixelFont::GlyphBit('A', 0, 0));
    // Lower case is drawn with the capital's glyph.
    EXPECT_TRUE(PixelFont::GlyphBit('a', 1, 0));
    // Column 5 is just past the glyph and reads as unset.
    EXPECT_FALSE(PixelFont::GlyphBit('A', 5, 0));
}

TEST(SpriteArt, CharacterPartsAndFaceGlyphs) {
    // Limbs, hands and hips are pictures of their own shape; the head's
    // frame holds everything worn on it.
    const struct {
        const char* name;
        int width, height;
    } sizes[] = {{"suit_1_ArmL", 32, 64},   {"suit_1_Shin", 32, 64},  {"suit_1_HandR", 32, 64 / 2},
                 {"suit_1_Pelvis", 64, 32}, {"suit_1_Torso", 64, 64}, {"Mohawk", 64, 64}};
    for (const auto& c : sizes) {
        const auto p = SpriteArt::Generate(c.name, Style::CharacterPart);
        EXPECT_EQ(p.image.width, c.width) << c.name;
        EXPECT_EQ(p.image.height, c.height) << c.name;
        // PictureSize must agree with the picture Generate really makes, for names that depart
        // from the style's usual shape as well.
        EXPECT_EQ(SpriteArt::PictureSize(c.name, Style::CharacterPart).width, c.width) << c.name;
    }
    // Skin and the hair styles anyone wears are near white for their tints;
    // a person's own hair and beard come in one colour of their own.
    auto lightest = [](const RgbaImage& img) {
        // Keeps the lowest channel value found in the opaque pixels, so a result above 190 means
        // red, green and blue are all above 190 in each of them. Tints multiply, and a darker base
        // would muddy them.
        int low = 255;
        for (int y = 0; y < img.height; ++y)
            for (int x = 0; x < img.width; ++x)
                if (img.At(x, y).a == 255)
                    low = std::min({low, int(img.At(x, y).r), int(img.At(x, y).g), int(img.At(x, y).b)});
        return low;
    };
    EXPECT_GT(lightest(SpriteArt::Generate("PushedBack", Style::CharacterPart).image), 190);
    EXPECT_GT(lightest(SpriteArt::Generate("x_HandL", Style::CharacterPart).image), 190);
    // Two pixels taken from different pictures: the colour has to come from the shared "tazzo",
    // not from the full name.
    EXPECT_EQ(SpriteArt::Generate("tazzo_hair", Style::CharacterPart).image.At(32, 14),
              SpriteArt::Generate("tazzo_beard", Style::CharacterPart).image.At(36, 57));

    // Every glyph of a face key looks different, and so do eyes looking the
    // other way and the portrait's bolder copy.
    const Style glyphs[] = {Style::EyesOpen,     Style::EyesClosed, Style::EyesCrossed, Style::EyesHeart,
                            Style::EyesLidded,   Style::Brows,      Style::BrowsRaised, Style::BrowsFrown,
                            Style::BrowsWorried, Style::MouthSmile, Style::MouthGrin,   Style::MouthFrown,
                            Style::MouthRound,   Style::MouthFlat,  Style::MouthTeeth};
    // Starting j at i + 1 compares each pair once, 105 pairs for 15 glyphs. The name is the same
    // throughout, so a difference can come only from the style.
    for (size_t i = 0; i < std::size(glyphs); ++i)
        for (size_t j = i + 1; j < std::size(glyphs); ++j)
            EXPECT_NE(SpriteArt::Generate("f2_face_1", glyphs[i]).image,
                      SpriteArt::Generate("f2_face_1", glyphs[j]).image)
                << i << " " << j;
    EXPECT_NE(SpriteArt::Generate("f2_eyes_1_m_r", Style::EyesOpen).image,
              SpriteArt::Generate("f2_eyes_1_m_l", Style::EyesOpen).image);
    // The number in the name matters too, not just the direction at its end.
    EXPECT_NE(SpriteArt::Generate("f2_eyes_1_m_r", Style::EyesOpen).image,
              SpriteArt::Generate("f2_eyes_2_m_r", Style::EyesOpen).image);
    EXPECT_NE(SpriteArt::Generate("f2_mouth_1", Style::MouthSmile).image,
              SpriteArt::Generate("portrait_f2_mouth_1", Style::MouthSmile).image);
    EXPECT_EQ(SpriteArt::DefaultWidth(Style::MouthFlat), 64);
}

TEST(SpriteManifest, NamesResolveOnlyInTheirGroup) {
    SpriteManifest m;
    m.Add("UIbasic", {"coin_symbol", "button_blue"});
    m.Add("World_1", "box_banana_front", Style::GoodsBox);
    // Registers a group without entries, which is then known to HasGroup although nothing is found
    // in it.
    m.AddGroup("Character");
    EXPECT_EQ(m.Find("UIbasic", "coin_symbol"), Style::Icon); // Auto resolves from the name
    EXPECT_EQ(m.Find("UIbasic", "button_blue"), Style::Button);
    EXPECT_EQ(m.Find("World_1", "box_banana_front"), Style::GoodsBox);
    // A known group without the name and an unknown group both give an empty result, never a match
    // from another group.
    EXPECT_FALSE(m.Find("World_1", "coin_symbol"));
    EXPECT_FALSE(m.Find("World_2", "box_banana_front"));
    EXPECT_FALSE(m.Contains("Character", "coin_symbol"));
    EXPECT_TRUE(m.HasGroup("Character"));
    EXPECT_FALSE(m.HasGroup("World_2"));

    // Adding again changes the style but keeps the order.
    m.Add("UIbasic", "coin_symbol", Style::Gem);
    EXPECT_EQ(m.Find("UIbasic", "coin_symbol"), Style::Gem);
    ASSERT_EQ(m.Entries("UIbasic").size(), 2u);
    EXPECT_EQ(m.Entries("UIbasic")[0].name, "coin_symbol");
    // Groups come back in the order they were first added, not sorted.
    EXPECT_EQ(m.Groups(), (std::vector<std::string>{"UIbasic", "World_1", "Character"}));
    EXPECT_TRUE(m.Entries("nope").empty());
}

namespace {
// Column x goes to width - 1 - x, so in a picture 64 wide column 0 becomes 63. Flipping twice
// gives back the original.
RgbaImage Flipped(const RgbaImage& img) {
    RgbaImage out(img.width, img.height);
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) out.Set(img.width - 1 - x, y, img.At(x, y));
    return out;
}
// Counts differing pixels over the size of a, so b must be at least as large.
int Differing(const RgbaImage& a, const RgbaImage& b) {
    int n = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) n += !(a.At(x, y) == b.At(x, y));
    return n;
}
} // namespace

// A sprite drawn mirrored shows the picture generated for it flipped: its
// body mirrored, its (white) letters where and as they are on the plain one.
TEST(SpriteArt, MirroredPicturesKeepTheirLettersReadable) {
    const Rgba8 white{255, 255, 255, 255};
    // One lettered picture from each of three styles.
    for (const auto& [name, style] :
         {std::pair{"stone_brick_symbol", Style::Icon}, std::pair{"CarrierBuilding_2_1", Style::Building},
          std::pair{"DeliveryShip_1_2", Style::Boat}}) {
        SCOPED_TRACE(name);
        const RgbaImage plain = SpriteArt::Generate(name, style).image;
        const RgbaImage mirrored = SpriteArt::Generate(name, style, true).image;
        // Only the letters move: the body is the same picture.
        EXPECT_NE(Differing(mirrored, plain), 0);
        // Less than a tenth may differ; for a picture of 128 x 128 that is at most 1637 of 16384
        // pixels. A mirrored body would go far beyond it unless it were nearly symmetrical.
        EXPECT_LT(Differing(mirrored, plain), plain.width * plain.height / 10);
        const RgbaImage shown = Flipped(mirrored);
        // letters counts the white pixels of the plain picture, kept those that are white at the
        // same place in the flipped one. Equal counts mean no letter pixel was lost or moved.
        int letters = 0, kept = 0;
        for (int y = 0; y < plain.height; ++y)
            for (int x = 0; x < plain.width; ++x)
                if (plain.At(x, y) == white) ++letters, kept += shown.At(x, y) == white;
        // Without any white pixel the comparison below would hold trivially.
        EXPECT_GT(letters, 0);
        EXPECT_EQ(kept, letters);
    }
    // Pictures without letters are the same picture.
    EXPECT_EQ(SpriteArt::Generate("cloud_1", Style::Cloud, true).image,
              SpriteArt::Generate("cloud_1", Style::Cloud).image);
    EXPECT_FALSE(SpriteArt::HasLetters(Style::Cloud));
}
