/*
 * Checks the lookups of FactoryCatalog, keyed by world, dock and stage, and the values
 * FactoryModel derives from them. A miss is part of the contract: product lookups search for a
 * neighbouring row, while box sprites and building rows take a fixed substitute and log it, so
 * several tests pair the returned value with the log lines it causes. The first catalog call also
 * sets off a self-check that logs a line of its own. Model values further depend on the active
 * boost and the current daylight, which the tests change between readings.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/manifests/SpriteManifests.h"
#include "core/GameData.h"
#include "core/media/SpriteLoader.h"
#include "engine/render/SpriteArt.h"
#include "engine/render/SpriteManifest.h"
#include "engine/LogLevel.h"
#include "presentation/daylight/DaylightManager.h"
#include "production/boosts/BoostCatalog.h"
#include "production/boosts/BoostManager.h"
#include "production/factory/FactoryCatalog.h"
#include "production/factory/FactoryModel.h"
#include "support/GameStateTest.h"

namespace vellora {
namespace {

using engine::LogLevel;

class FactoryCatalogTest : public test::GameStateTest {};

TEST_F(FactoryCatalogTest, ProductLookupFallsBackToTheDocksThenTheWorldsLastRow) {
    const struct {
        int world, dock, stage;
        const char* name;
        float price;
    } rows[] = {
        {1, 1, 0, "Bananas", 1},
        {1, 1, 2, "Banana Bread", 5},
        {1, 1, 7, "Banana Muffin", 8}, // beyond the ladder: the dock's highest product
        {1, 3, 0, "Coco Oil", 30},     // no third dock in world 1: the world's last row
        {2, 2, 4, "Radioactive Salt", 70},
        {3, 3, 5, "Lava Lamp", 250},
        {4, 2, 9, "Gold Chandelier", 300}, // world 4 has its ladders
        {5, 1, 1, "", 0},                  // no world: the empty entry
    };
    // The rows go through two call forms, three separate numbers for the name and one braced key
    // for the price. On failure the numbers print without separators: 117 means world 1, dock 1,
    // stage 7.
    for (const auto& r : rows) {
        EXPECT_EQ(FactoryCatalog::GetProductName(r.world, r.dock, r.stage), r.name) << r.world << r.dock << r.stage;
        EXPECT_EQ(FactoryCatalog::GetProductPrice({r.world, r.dock, r.stage}), r.price) << r.world << r.dock << r.stage;
    }
    EXPECT_EQ(FactoryCatalog::GetProduct(3, 1, 3).Icon, "water_bombs_symbol");
    EXPECT_TRUE(FactoryCatalog::GetProduct(5, 1, 1).Icon.empty());
    EXPECT_EQ(logs().Count("", LogLevel::Warning), 0);
}

TEST_F(FactoryCatalogTest, TopStagePerDock) {
    // max is the index of the top stage, not the number of stages: dock 1 of world 1 has stages 0
    // to 3, so 3. An unknown world gives 0.
    const struct {
        int world, dock, max;
    } rows[] = {{1, 1, 3}, {1, 2, 4}, {2, 1, 4}, {2, 2, 4}, {2, 3, 5}, {3, 1, 3}, {3, 3, 5}, {4, 2, 5}, {5, 1, 0}};
    for (const auto& r : rows) EXPECT_EQ(FactoryCatalog::MaxStage(r.world, r.dock), r.max) << r.world << r.dock;
}

TEST_F(FactoryCatalogTest, BoxSpritesTakeTheExactRowOrTheGenericBox) {
    // The iso and front sprites have separate rows for the same key. Stage 4 here has an iso
    // sprite, although MaxStage for this dock is 3, but no front sprite, so the front lookup of
    // the same key below falls to box2_front.
    EXPECT_EQ(FactoryCatalog::GetBoxSpriteIso(1, 1, 4), "box_banana_iso"); // one row beyond the ladder
    EXPECT_EQ(FactoryCatalog::GetBoxSpriteIso(3, 1, 3), "box_water_water_bombs_front");
    EXPECT_EQ(FactoryCatalog::GetBoxSpriteMain(2, 3, 5), "box_copper_pans_front");
    EXPECT_EQ(logs().Count("", LogLevel::Warning), 0);

    // No search along the stages: the generic box, not the dock's highest.
    EXPECT_EQ(FactoryCatalog::GetBoxSpriteMain(1, 1, 4), "box2_front");
    EXPECT_EQ(FactoryCatalog::GetBoxSpriteIso(4, 1, 0), "box2_iso");
    // The warning carries the key, so a count of 1 shows that the front lookup logged and the
    // earlier iso lookup of the same key did not.
    EXPECT_EQ(logs().Count("world 1 dockord 1 factoryStage 4", LogLevel::Warning), 1);
    EXPECT_EQ(logs().Count("world 4 dockord 1 factoryStage 0", LogLevel::Warning), 1);
}

TEST_F(FactoryCatalogTest, BuildingRowsAndTheirFallbacks) {
    EXPECT_EQ(FactoryCatalog::GetProductColor(1, 1), engine::Color::FromBytes(247, 207, 47, 255));
    EXPECT_EQ(FactoryCatalog::GetFactoryOrientation(2, 3), Orientation::R);
    EXPECT_EQ(FactoryCatalog::GetFactoryPrefabName(3, 2), "FactoryBuildingsPrefab_3");
    EXPECT_EQ(logs().Count("", LogLevel::Warning) + logs().Count("", LogLevel::Error), 0);

    // World 4 has product ladders but no building rows, so these three lookups return fixed
    // substitutes. The missing colour and orientation are reported as warnings, the missing prefab
    // name as an error.
    EXPECT_EQ(FactoryCatalog::GetProductColor(4, 1), engine::Color::white());
    EXPECT_EQ(FactoryCatalog::GetFactoryOrientation(4, 1), Orientation::L);
    EXPECT_EQ(FactoryCatalog::GetFactoryPrefabName(4, 1), "FactoryBuildingsPrefab_1");
    EXPECT_EQ(logs().Count("ProductColor not defined for world 4 and dock 1 returning fallback - White",
                           LogLevel::Warning),
              1);
    EXPECT_EQ(logs().Count("Factory building orientation not configured. Returning Fallback.", LogLevel::Warning), 1);
    EXPECT_EQ(logs().Count("Factory building prefab name not configured. Returning Fallback.", LogLevel::Error), 1);
}

TEST_F(FactoryCatalogTest, DesktopSelfCheckFindsEveryRowOfWorldsOneToThree) {
    // The returned stage is irrelevant here; the call merely sets off the check. The second call
    // asks for another dock, so a check repeated per dock would raise the count to 2.
    FactoryCatalog::MaxStage(1, 1);
    EXPECT_EQ(logs().Count("Factory Catalog evaluated without Error", LogLevel::Info), 1);
    EXPECT_EQ(logs().Count("FACTORY:"), 0);
    FactoryCatalog::MaxStage(1, 2);
    EXPECT_EQ(logs().Count("Factory Catalog evaluated without Error"), 1); // once
}

TEST_F(FactoryCatalogTest, NewRecordIsLockedAndPricedAtItsRawGood) {
    // at(1) hands out a reference into the game data, so setting Stage below changes the record
    // the getters compute from. Stage 0 counts as locked but still has a price, that of Bananas.
    FactoryModel& factory = GameData::Factories().at(1);
    EXPECT_EQ(factory.Level, 1);
    EXPECT_EQ(factory.Stage, 0);
    EXPECT_FALSE(factory.Unlocked());
    EXPECT_EQ(factory.ProductPrice(), 1.0);
    EXPECT_EQ(factory.OutputBoosted(), factory.OutputRaw());
    EXPECT_EQ(factory.MultOutputRaw(), factory.OutputRaw());
    EXPECT_EQ(data().Worlds.at(2).Factories.at(2).ProductPrice(), 10.0);

    factory.Stage = 2;
    EXPECT_TRUE(factory.Unlocked());
    // Stage 2 is Banana Bread at 5, hence the factor. This must come before the boost below, which
    // multiplies OutputBoosted by 10.
    EXPECT_EQ(factory.MultOutputBoosted(), factory.OutputRaw() * 5.0);

    BoostManager::UseBottleneckBoost(BoostCatalog::ID::BottleneckFactories);
    EXPECT_EQ(factory.OutputBoosted(), factory.OutputRaw() * 10.0);
}

TEST_F(FactoryCatalogTest, CycleTimeDoublesOnlyAtNight) {
    using D = DaylightManager::DaylightMode;
    const FactoryModel& factory = GameData::Factories().at(1);
    for (D mode : {D::None, D::Day, D::Dawn, D::Dusk, D::Night}) {
        // TotalTime reads the current daylight when called, so one record can be asked under the
        // modes in turn.
        DaylightManager::CurrentDaylight = mode;
        EXPECT_EQ(factory.TotalTime(), mode == D::Night ? 10.0f : 5.0f) << static_cast<int>(mode);
        EXPECT_EQ(factory.TotalTimeRaw(), 5.0f);
    }
}

TEST_F(FactoryCatalogTest, ProductIconsAreTheRowsPicturesTheLargeOneFallingBackToTheSmall) {
    using Style = engine::SpriteArt::Style;
    engine::SpriteManifest atlas;
    atlas.Add(SpriteManifests::SinglePictures, "MissingSprite", Style::Missing);
    // water_bombs_symbol is registered without a large variant, which forces the substitution
    // checked at the end.
    atlas.Add(SpriteManifests::UIbasic, {"bananas_symbol", "bananas_symbol_large", "water_bombs_symbol"}, Style::Icon);
    SpriteLoader::UseManifest(&atlas);
    (void)FactoryCatalog::GetProduct(1, 1, 0); // the catalog's first-use check logs its own line
    logs().Clear();
    // Sprites are compared by pointer: the lookup by product must return the very object the
    // loader returns by name.
    const engine::Sprite* small = SpriteLoader::GetSpriteByName("bananas_symbol");
    EXPECT_EQ(FactoryCatalog::GetProduct(1, 1, 0).Icon, "bananas_symbol");
    EXPECT_EQ(FactoryCatalog::GetProductIcon(1, 1, 0), small);
    EXPECT_EQ(FactoryCatalog::GetProductIcon({1, 1, 0}), small);
    EXPECT_EQ(FactoryCatalog::GetProductIconLarge(1, 1, 0), SpriteLoader::GetSpriteByName("bananas_symbol_large"));
    EXPECT_TRUE(logs().Lines().empty());

    EXPECT_EQ(FactoryCatalog::GetProductIconLarge(3, 1, 3), SpriteLoader::GetSpriteByName("water_bombs_symbol"));
    // A fatal assertion, because the next line indexes the first entry and must not run on an
    // empty log.
    ASSERT_EQ(logs().Lines().size(), 1u);
    EXPECT_EQ(logs().Lines()[0].level, LogLevel::Warning);
    EXPECT_TRUE(logs().Contains(
        "[Missing Sprite] Large Product Sprite missing: water_bombs_symbol. Returning fallback small reslution."));
    // The manifest is a local object, so the loader has to drop its pointer before the test
    // returns.
    SpriteLoader::UseManifest(nullptr);
}

} // namespace
} // namespace vellora
