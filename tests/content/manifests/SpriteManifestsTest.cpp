/*
 * Checks the shared sprite manifests in two ways: picked names must be found, or must be missing,
 * in given atlases with the right drawing style, and names taken from the factory and champion
 * tables must resolve there too. The second test goes on from the manifest to the portrait
 * drawing, so a champion row is followed from its catalogue entry to the look drawn for it. Both
 * tests read shared tables and need no booted game.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "champions/ChampionCatalog.h"
#include "content/manifests/SpriteManifests.h"
#include "production/factory/FactoryCatalog.h"
#include "engine/render/SpriteArtPortrait.h"

using vellora::SpriteManifests;
using Style = vellora::engine::SpriteArt::Style;

TEST(SpriteManifests, BuiltInNamesSitInTheirAtlases) {
    const auto& m = SpriteManifests::Shared();
    EXPECT_EQ(m.Find(SpriteManifests::SinglePictures, "MissingSprite"), Style::Missing);
    EXPECT_EQ(m.Find(SpriteManifests::UIbasic, "island_level_2"), Style::Island);
    EXPECT_EQ(m.Find(SpriteManifests::UIbasic, "lava_lamp_symbol"), Style::Icon);
    EXPECT_EQ(m.Find(SpriteManifests::UIbasic, "box2_iso"), Style::GoodsBox);
    EXPECT_EQ(m.Find(SpriteManifests::WorldAtlas(2), "box_salt_radioactive_iso"), Style::GoodsBox);
    EXPECT_TRUE(m.Contains(SpriteManifests::WorldAtlas(3), "box_water_water_bombs_front"));
    EXPECT_TRUE(m.Contains(SpriteManifests::WorldAtlas(3), "dock1_way_1"));
    EXPECT_TRUE(m.Contains(SpriteManifests::ShipsAddonsSheet, "Speed_Motor2_Iso"));
    EXPECT_TRUE(m.Contains(SpriteManifests::WorldAtlas(3), "CarrierBuilding_3_5"));
    EXPECT_TRUE(m.Contains(SpriteManifests::WorldAtlas(1), "exportBuilding_1_1"));
    // Membership is kept per atlas: the same name must be found in atlas 1 and missing from atlas
    // 2, so a lookup that ignored the atlas would fail here.
    EXPECT_FALSE(m.Contains(SpriteManifests::WorldAtlas(2), "exportBuilding_1_1"));
    EXPECT_EQ(m.Find(SpriteManifests::UIbasic, "buyer_4"), Style::Icon);
    // Every product of the tables has its large picture beside the small one.
    for (int world = 1; world <= 3; ++world)
        for (int dock = 1; dock <= 3; ++dock) {
            // Stages count from 0 to MaxStage inclusive, so a maximum of 4 checks five products. A
            // world and dock whose maximum is 0 or less is skipped.
            const int last = vellora::FactoryCatalog::MaxStage(world, dock);
            for (int stage = 0; last > 0 && stage <= last; ++stage) {
                const std::string icon = vellora::FactoryCatalog::GetProduct(world, dock, stage).Icon;
                EXPECT_TRUE(m.Contains(SpriteManifests::UIbasic, icon + "_large")) << icon;
            }
        }
    EXPECT_FALSE(m.Contains(SpriteManifests::WorldAtlas(2), "box_banana_front"));
    EXPECT_FALSE(m.Contains(SpriteManifests::WorldAtlas(2), "dock1_way_1"));
    EXPECT_TRUE(m.HasGroup(SpriteManifests::Character));
    EXPECT_FALSE(m.HasGroup(SpriteManifests::WorldAtlas(4)));
}

TEST(SpriteManifests, EveryChampionPortraitShowsSomeoneElse) {
    const auto& catalog = vellora::ChampionCatalog::catalog();
    // Stops the test on a wrong count, since an empty catalogue would pass the loop below without
    // checking anything.
    ASSERT_EQ(catalog.size(), 16u);
    std::vector<vellora::engine::art::PortraitLook> looks;
    for (const auto& [id, row] : catalog) {
        EXPECT_EQ(SpriteManifests::Shared().Find(SpriteManifests::UIbasic, row.PortraitName), Style::Portrait) << id;
        const auto look = vellora::engine::art::PortraitLookFor(row.PortraitName);
        EXPECT_FALSE(look.silhouette) << id;
        // Told apart at a glance: never the same cut, hair and shirt as another.
        for (const auto& other : looks)
            EXPECT_FALSE(look.hairStyle == other.hairStyle && look.hairColor == other.hairColor &&
                         look.shirtHue == other.shirtHue)
                << id;
        // Added only after the comparison, so a look never meets itself and each pair is compared
        // once: 120 pairs for 16 champions.
        looks.push_back(look);
    }
    EXPECT_TRUE(vellora::engine::art::PortraitLookFor(vellora::ChampionCatalog::genericPortrait).silhouette);
}
