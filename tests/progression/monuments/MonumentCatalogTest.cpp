/*
 * Pins the monument price formulas and lookup tables to literal values. Stage and gem prices are
 * compared at chosen points, then the name, prefab, canvas and icon lookups are tried with known
 * worlds and with world 4, which has no entries.
 */
#include <gtest/gtest.h>

#include "progression/monuments/MonumentCatalog.h"
#include "support/GameStateTest.h"

namespace vellora {
namespace {

class MonumentCatalogTest : public test::GameStateTest {};

TEST_F(MonumentCatalogTest, StagePricesFollowTheWorkedValuesToSevenDigits) {
    const struct {
        int world, ord, stage;
        double price;
    } cases[] = {
        {1, 1, 1, 2.122794e13}, {1, 1, 4, 4.725006e17}, {2, 1, 1, 5.148086e14},
        {2, 2, 1, 3.514744e18}, {2, 2, 5, 2.293525e22},
    };
    // Compares the ratio with 1 because the prices run from about 1e13 to 1e22, where one absolute
    // tolerance would not fit all of them.
    for (const auto& c : cases)
        EXPECT_NEAR(MonumentCatalog::GetStageGoldCost(c.world, c.ord, c.stage) / c.price, 1.0, 5e-7)
            << c.world << "/" << c.ord << " stage " << c.stage;
}

TEST_F(MonumentCatalogTest, TheGemPriceRunsFromOneAtAMinuteToOneHundredFiftyAtADay) {
    const struct {
        double seconds;
        // A begun gem counts in full: 60 seconds cost 1 and 61 already 2, 3600 cost 40 and 3601
        // cost 41. Zero or negative time still costs 1.
        int gems;
    } cases[] = {{-5, 1}, {0, 1}, {60, 1}, {61, 2}, {1800, 21}, {3600, 40}, {3601, 41}, {7200, 45}, {86400, 150}};
    for (const auto& c : cases) EXPECT_EQ(MonumentCatalog::GetFinishNowGemPrice(c.seconds), c.gems) << c.seconds;
    // A remaining time no clock can reach still gives a whole price.
    EXPECT_GT(MonumentCatalog::GetFinishNowGemPrice(1e30), 0);
}

TEST_F(MonumentCatalogTest, TablesHoldTwentyThreeStagesAndWorldFourFallsBack) {
    const auto& rows = MonumentCatalog::configs();
    ASSERT_EQ(rows.size(), 23u);
    EXPECT_EQ(rows[1].Reward.key, "SmallBox");
    EXPECT_EQ(rows[22].TimeMinutes, 900);
    EXPECT_EQ(rows[22].Reward.key, "NewChampBox");

    EXPECT_EQ(MonumentCatalog::GetMonumentPrefab(4, 2), "Monument_1");
    EXPECT_EQ(MonumentCatalog::GetMonumentPrefab(3, 2), "Monument_5");
    EXPECT_EQ(MonumentCatalog::GetMonumentName(4, 1), "");
    EXPECT_EQ(MonumentCatalog::GetMonumentName(2, 2), "Windy Mill");
    EXPECT_EQ(MonumentCatalog::GetMonumentCanvasPrefab(2, 1, true), "MonumentCanvas_2_small");
    // Must come before the world 4 lookup, because that one logs this text.
    EXPECT_FALSE(logs().Contains("MonumentCanvasPrefab not defined"));
    EXPECT_EQ(MonumentCatalog::GetMonumentCanvasPrefab(4, 1, true), "MonumentCanvas_1");
    EXPECT_TRUE(logs().Contains("MonumentCanvasPrefab not defined for world 4 monumentOrd 1. Returning fallback "
                                "world 1 dockord 1."));
    EXPECT_EQ(MonumentCatalog::GetMonumentIcon(4, 1), "MonumentIcon_1");
    EXPECT_TRUE(logs().Contains("MonumentIcon not defined for world 4 monumentOrd 1"));
}

} // namespace
} // namespace vellora
