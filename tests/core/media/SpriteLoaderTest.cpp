/*
 * Checks how SpriteLoader turns a name into a picture: where it looks, in which order, and what it
 * returns on a miss. The fixture hands the loader a small manifest in which the same names appear
 * in several places, each with a different style, so the returned pointer reveals the place.
 * General lookups go through the atlas of the loaded world before the shared ones, while outfit
 * lookups use the character atlas alone. The last test returns to the game's own manifest and
 * looks up real names.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/manifests/SpriteManifests.h"
#include "core/GameData.h"
#include "core/media/SpriteLoader.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteManifest.h"
#include "support/GameStateTest.h"

namespace vellora {
namespace {

using Style = engine::SpriteArt::Style;
using M = SpriteManifests;

// Each place a name can sit gives its picture its own style, so the style of
// the sprite found tells where it was found.
class Sprites : public test::GameStateTest {
protected:
    void SetUp() override {
        GameStateTest::SetUp();
        // The fallback picture, which has its own style so that it cannot be taken for an ordinary
        // hit.
        m.Add(M::SinglePictures, {"MissingSprite"}, Style::Missing);
        m.Add(M::SinglePictures, {"solo", "everywhere"}, Style::Glow);
        // Worlds 1 and 3 get an atlas and world 2 gets none, which the test of the missing atlas
        // relies on.
        m.Add(M::WorldAtlas(1), {"shadowed", "everywhere", "world1_only"}, Style::Gem);
        m.Add(M::WorldAtlas(3), {"world3_only"}, Style::Gem);
        m.Add(M::UIbasic, {"shadowed", "everywhere", "ui_and_character", "ui_only"}, Style::Icon);
        m.Add(M::Character, {"ui_and_character", "everywhere", "hair_1", "character_and_tutorial"},
              Style::CharacterPart);
        m.Add(M::TutorialCharacters, {"character_and_tutorial", "tutorial_only", "everywhere"}, Style::Panel);
        m.Add(M::EnemiesSheet, {"everywhere", "in_two_sheets"}, Style::Button);
        m.Add(M::BattleMap1Sheet, {"in_two_sheets", "map_only"}, Style::Bar);
        // A sheet that exists but holds no pictures; the search has to pass over it to reach
        // "addon" in the next one.
        m.AddGroup(M::BattleMap2Sheet);
        m.Add(M::ShipsAddonsSheet, {"addon"}, Style::Generic);
        // Comes after the manifest is filled, so the loader's first lookup already finds the whole
        // content.
        SpriteLoader::UseManifest(&m);
    }
    void TearDown() override {
        // The manifest is a member of this fixture, so the loader must let go of it before the
        // fixture is destroyed. Null selects the game's own manifest again.
        SpriteLoader::UseManifest(nullptr);
        GameStateTest::TearDown();
    }

    // The sprite expected for a name in a given style. Results are compared as pointers, which
    // relies on Get handing out the same object for the same name and style.
    static const engine::Sprite* In(Style style, const char* name) { return engine::Sprite::Get(name, style); }

    engine::SpriteManifest m;
};

TEST_F(Sprites, SearchOrderFirstHitWins) {
    GameData::SetCurrentWorldID(1);
    // Setting the world ID does not load anything by itself; the world's atlas becomes searchable
    // through this call.
    SpriteLoader::LoadCurrentWorldSprites();
    const struct {
        const char* name;
        Style from; // Missing: the fallback picture
    } cases[] = {
        {"shadowed", Style::Gem}, // world atlas before "UIbasic"
        {"everywhere", Style::Gem},
        {"ui_and_character", Style::Icon}, // "UIbasic" before "Character"
        {"character_and_tutorial", Style::CharacterPart},
        {"tutorial_only", Style::Panel},
        {"in_two_sheets", Style::Button}, // the first sheet keeps the name
        {"map_only", Style::Bar},
        {"addon", Style::Generic},
        {"solo", Style::Glow},           // single pictures last
        {"world3_only", Style::Missing}, // another world's atlas is not searched
        {"nowhere", Style::Missing},
        {"", Style::Missing},
    };
    for (const auto& c : cases) {
        // A miss must give the one fallback picture, so its own name is used here and not the name
        // that was asked for.
        const engine::Sprite* expected =
            c.from == Style::Missing ? In(Style::Missing, "MissingSprite") : In(c.from, c.name);
        EXPECT_EQ(SpriteLoader::GetSpriteByName(c.name), expected) << c.name;
    }
    EXPECT_EQ(SpriteLoader::missingSprite(), In(Style::Missing, "MissingSprite"));
}

TEST_F(Sprites, AMissWarnsOnDesktopUnlessNullIsAllowed) {
    // With null allowed a miss is an answer the caller expects, so it is neither logged nor
    // replaced by the fallback.
    EXPECT_EQ(SpriteLoader::GetSpriteByName("nowhere", true), nullptr);
    EXPECT_EQ(logs().Count("Sprite not found"), 0);
    EXPECT_EQ(SpriteLoader::GetSpriteByName("nowhere", false), SpriteLoader::missingSprite());
    EXPECT_EQ(logs().Count("Sprite not found: nowhere. returning fallback sprite\n\n", engine::LogLevel::Warning), 1);

    platform().SetKind(engine::PlatformKind::Android);
    EXPECT_EQ(SpriteLoader::GetSpriteByName("nowhere"), SpriteLoader::missingSprite());
    // The count stays at the one desktop warning: on Android the fallback is returned silently.
    EXPECT_EQ(logs().Count("Sprite not found"), 1);
}

TEST_F(Sprites, WithoutTheFallbackPictureAMissGivesNull) {
    // Has no group for single pictures, so the fallback cannot be loaded and a miss has nothing to
    // return but null.
    engine::SpriteManifest bare;
    bare.Add(M::UIbasic, "ui_only", Style::Icon);
    bare.AddGroup(M::Character);
    SpriteLoader::UseManifest(&bare);
    EXPECT_EQ(SpriteLoader::GetSpriteByName("nowhere"), nullptr);
    EXPECT_EQ(logs().Count("Fallback sprite could not be loaded!", engine::LogLevel::Error), 1);
    EXPECT_EQ(SpriteLoader::GetSpriteByName("ui_only"), In(Style::Icon, "ui_only"));
    // The general sprites load once.
    EXPECT_EQ(logs().Count("Fallback sprite could not be loaded!"), 1);
}

TEST_F(Sprites, AWorldWithoutAnAtlasKeepsThePreviousOne) {
    GameData::SetCurrentWorldID(1);
    SpriteLoader::LoadCurrentWorldSprites();
    GameData::SetCurrentWorldID(2);
    SpriteLoader::LoadCurrentWorldSprites();
    EXPECT_EQ(logs().Count("[SpriteLoader] Could not load Sprite Atlas for world 2", engine::LogLevel::Error), 1);
    // The failed load for world 2 leaves the atlas of world 1 in use, so its pictures still
    // resolve.
    EXPECT_EQ(SpriteLoader::GetSpriteByName("world1_only"), In(Style::Gem, "world1_only"));

    GameData::SetCurrentWorldID(3);
    SpriteLoader::LoadCurrentWorldSprites();
    EXPECT_EQ(SpriteLoader::GetSpriteByName("world3_only"), In(Style::Gem, "world3_only"));
    // A successful load replaces the previous atlas and does not add to it.
    EXPECT_EQ(SpriteLoader::GetSpriteByName("world1_only", true), nullptr);
    // With the atlas of world 1 gone, the name falls through to "UIbasic", whose picture has the
    // Icon style.
    EXPECT_EQ(SpriteLoader::GetSpriteByName("shadowed"), In(Style::Icon, "shadowed"));
}

TEST_F(Sprites, OutfitsComeFromTheCharacterAtlasOnly) {
    GameData::SetCurrentWorldID(1);
    SpriteLoader::LoadCurrentWorldSprites();
    EXPECT_EQ(SpriteLoader::GetOutfitSprite("hair_1"), In(Style::CharacterPart, "hair_1"));
    // The general search would return the world's Gem picture for this name, so this shows that
    // outfits skip the world atlas.
    EXPECT_EQ(SpriteLoader::GetOutfitSprite("everywhere"), In(Style::CharacterPart, "everywhere"));
    // The first four names exist elsewhere in the manifest. An outfit miss gives null without a
    // warning or the fallback, so the caller has to handle null.
    for (const char* name : {"ui_only", "tutorial_only", "map_only", "solo", "nowhere", ""})
        EXPECT_EQ(SpriteLoader::GetOutfitSprite(name), nullptr) << name;
    EXPECT_EQ(logs().Count("Sprite not found"), 0);
}

TEST_F(Sprites, TheGameFindsItsCatalogPictures) {
    SpriteLoader::UseManifest(nullptr);
    // Names the catalogs hand out resolve to a picture of their own.
    for (const char* name : {"island_level_1", "island_level_2", "bananas_symbol", "box2_iso", "lifebuoy"}) {
        // Null is allowed so that a missing picture shows up as null and is not covered by the
        // fallback.
        const engine::Sprite* sprite = SpriteLoader::GetSpriteByName(name, true);
        ASSERT_NE(sprite, nullptr) << name;
        EXPECT_EQ(sprite->name(), name);
    }
    EXPECT_EQ(SpriteLoader::GetSpriteByName("no_such_picture", true), nullptr);
    ASSERT_NE(SpriteLoader::missingSprite(), nullptr);
    EXPECT_EQ(SpriteLoader::missingSprite()->style(), Style::Missing);
}

} // namespace
} // namespace vellora
