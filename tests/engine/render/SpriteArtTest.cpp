#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "engine/Fnv1a.h"
#include "engine/text/PixelFont.h"
#include "engine/render/SpriteArt.h"
#include "engine/render/SpriteManifest.h"

using namespace vellora::engine;
using Style = SpriteArt::Style;

TEST(SpriteArt, SameNameSamePixelsAcrossStyles) {
    EXPECT_EQ(Fnv1a::Hash32(""), 2166136261u);
    EXPECT_EQ(Fnv1a::Hash32("a"), 0xe40c292cu);
    EXPECT_EQ(Fnv1a::Hash32("foobar"), 0xbf9cf968u);

    const Style all[] = {Style::Icon,   Style::Gem,           Style::GoodsBox, Style::Button,   Style::Bar,
                         Style::Panel,  Style::CharacterPart, Style::Glow,     Style::Generic,  Style::Missing,
                         Style::Island, Style::Planks,        Style::Boat,     Style::Building, Style::Disc,
                         Style::Ring,   Style::Arrow,         Style::Padlock,  Style::Star,     Style::Coin};
    for (Style s : all) {
        SCOPED_TRACE(static_cast<int>(s));
        const auto a = SpriteArt::Generate("cocos_milk_symbol", s);
        const auto b = SpriteArt::Generate("cocos_milk_symbol", s);
        ASSERT_FALSE(a.image.Empty());
        EXPECT_EQ(a.image.pixels.size(), static_cast<size_t>(a.image.width * a.image.height * 4));
        EXPECT_EQ(a.image, b.image);
        EXPECT_EQ(a.border, SpriteArt::SliceBorder(s));
        EXPECT_EQ(a.image.width, SpriteArt::DefaultWidth(s));
    }
    // Names pick their own colours.
    EXPECT_NE(SpriteArt::Generate("box_salt_front").image, SpriteArt::Generate("box_stone_front").image);
    EXPECT_NE(SpriteArt::Generate("tazzo_1_Torso", Style::CharacterPart).image,
              SpriteArt::Generate("fulvex_1_Torso", Style::CharacterPart).image);
    // Shapes: a disc is opaque in the middle and clear in the corners.
    const auto icon = SpriteArt::Generate("bananas_symbol");
    EXPECT_EQ(icon.image.At(0, 0).a, 0);
    EXPECT_EQ(icon.image.At(20, 64).a, 255);
    EXPECT_EQ(SpriteArt::Generate("bananas_symbol_large").image.width, 256);
    // A ring is clear in its middle; a plate takes its name's colour word.
    const auto ring = SpriteArt::Generate("progress_ring", Style::Ring);
    EXPECT_EQ(ring.image.At(64, 64).a, 0);
    EXPECT_EQ(ring.image.At(64, 6).a, 255);
    const auto purple = SpriteArt::Generate("Button_Station_purple", Style::Disc).image.At(64, 64);
    EXPECT_GT(purple.b, purple.g + 40);
    EXPECT_NE(SpriteArt::Generate("upgrade_arrow", Style::Arrow).image,
              SpriteArt::Generate("upgrade_arrow_double", Style::Arrow).image);
}

TEST(SpriteArt, MissingSpriteIsAMagentaChecker) {
    const auto p = SpriteArt::Generate(SpriteArt::kMissingSpriteName);
    ASSERT_EQ(p.image.width, 64);
    ASSERT_EQ(p.image.height, 64);
    const Rgba8 magenta{255, 0, 255, 255}, black{0, 0, 0, 255};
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
        EXPECT_LT(p.border.left + p.border.right, p.image.width);
        EXPECT_LT(p.border.top + p.border.bottom, p.image.height);
        // Stretching the middle repeats one colour along the row.
        const int mx = p.border.left, my = p.image.height / 2;
        EXPECT_EQ(p.image.At(mx, my), p.image.At(p.image.width - p.border.right - 1, my));
    }
    const Rgba8 green = SpriteArt::Generate("button_green").image.At(96, 40);
    EXPECT_GT(green.g, green.r); // a colour word in the name picks the colour
}

TEST(SpriteArt, StylesAndInitialsFromNames) {
    const std::pair<const char*, Style> styles[] = {
        {"MissingSprite", Style::Missing}, {"bananas_symbol", Style::Icon}, {"GemsS_icon", Style::Gem},
        {"diamond", Style::Gem},           {"box2_front", Style::GoodsBox}, {"box_stone_iso", Style::GoodsBox},
        {"boxes", Style::Generic},         {"button_green", Style::Button}, {"ProgressBar", Style::Bar},
        {"window_frame", Style::Panel},    {"light_glow", Style::Glow},     {"island_level_1", Style::Generic},
    };
    for (const auto& [name, style] : styles) EXPECT_EQ(SpriteArt::GuessStyle(name), style) << name;

    EXPECT_EQ(SpriteArt::Initials("island_level_1", 2), "IL");
    EXPECT_EQ(SpriteArt::Initials("MissingSprite", 2), "MS");
    EXPECT_EQ(SpriteArt::Initials("f2_eyes", 3), "F2E");
    EXPECT_EQ(SpriteArt::Initials("__", 2), "");

    EXPECT_EQ(PixelFont::TextWidth("AB", 2), 22);
    EXPECT_FALSE(PixelFont::GlyphBit('A', 0, 0));
    EXPECT_TRUE(PixelFont::GlyphBit('a', 1, 0));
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
        EXPECT_EQ(SpriteArt::PictureSize(c.name, Style::CharacterPart).width, c.width) << c.name;
    }
    // Skin and the hair styles anyone wears are near white for their tints;
    // a person's own hair and beard come in one colour of their own.
    auto lightest = [](const RgbaImage& img) {
        int low = 255;
        for (int y = 0; y < img.height; ++y)
            for (int x = 0; x < img.width; ++x)
                if (img.At(x, y).a == 255)
                    low = std::min({low, int(img.At(x, y).r), int(img.At(x, y).g), int(img.At(x, y).b)});
        return low;
    };
    EXPECT_GT(lightest(SpriteArt::Generate("PushedBack", Style::CharacterPart).image), 190);
    EXPECT_GT(lightest(SpriteArt::Generate("x_HandL", Style::CharacterPart).image), 190);
    EXPECT_EQ(SpriteArt::Generate("tazzo_hair", Style::CharacterPart).image.At(32, 14),
              SpriteArt::Generate("tazzo_beard", Style::CharacterPart).image.At(36, 57));

    // Every glyph of a face key looks different, and so do eyes looking the
    // other way and the portrait's bolder copy.
    const Style glyphs[] = {Style::EyesOpen,     Style::EyesClosed, Style::EyesCrossed, Style::EyesHeart,
                            Style::EyesLidded,   Style::Brows,      Style::BrowsRaised, Style::BrowsFrown,
                            Style::BrowsWorried, Style::MouthSmile, Style::MouthGrin,   Style::MouthFrown,
                            Style::MouthRound,   Style::MouthFlat,  Style::MouthTeeth};
    for (size_t i = 0; i < std::size(glyphs); ++i)
        for (size_t j = i + 1; j < std::size(glyphs); ++j)
            EXPECT_NE(SpriteArt::Generate("f2_face_1", glyphs[i]).image,
                      SpriteArt::Generate("f2_face_1", glyphs[j]).image)
                << i << " " << j;
    EXPECT_NE(SpriteArt::Generate("f2_eyes_1_m_r", Style::EyesOpen).image,
              SpriteArt::Generate("f2_eyes_1_m_l", Style::EyesOpen).image);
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
    m.AddGroup("Character");
    EXPECT_EQ(m.Find("UIbasic", "coin_symbol"), Style::Icon); // Auto resolves from the name
    EXPECT_EQ(m.Find("UIbasic", "button_blue"), Style::Button);
    EXPECT_EQ(m.Find("World_1", "box_banana_front"), Style::GoodsBox);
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
    EXPECT_EQ(m.Groups(), (std::vector<std::string>{"UIbasic", "World_1", "Character"}));
    EXPECT_TRUE(m.Entries("nope").empty());
}
