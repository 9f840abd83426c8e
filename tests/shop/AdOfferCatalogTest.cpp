/*
 * Checks what AdOfferCatalog answers from the global game state: reward amounts, texts, icons and
 * the station kind that most needs a boost. The catalog is called without an object, so each test
 * first writes stars, daylight, income or stations into the shared state and then asks. For the
 * bottleneck, Scores turns wanted station scores into champion boosts and waiting stock, and the
 * tests check which kind is picked, when the fallback answers and when there is no offer.
 */
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <vector>

#include "core/GameData.h"
#include "core/economy/IdleCashManager.h"
#include "engine/Random.h"
#include "presentation/daylight/DaylightManager.h"
#include "production/delivery/DeliveryCatalog.h"
#include "services/GameAnalyticsLaunchHelper.h"
#include "shop/AdOfferCatalog.h"
#include "support/GameStateTest.h"
#include "support/IdleWorld.h"

namespace vellora {
namespace {

using Type = AdOfferCatalog::Type;
using Mode = DaylightManager::DaylightMode;

class AdOfferCatalogTest : public test::GameStateTest {};

TEST_F(AdOfferCatalogTest, TokenRewardGrowsWithTheStarsOfAllWorldsInTens) {
    EXPECT_EQ(AdOfferCatalog::GetTokenAmountForAdOffer(), 50);
    data().Worlds.at(1).ProgressStars = 3;
    data().Worlds.at(2).ProgressStars = 1;
    EXPECT_EQ(AdOfferCatalog::GetTokenAmountForAdOffer(), 110);
    EXPECT_EQ(AdOfferCatalog::GetGemAmountForAdOffer(), 15);
}

TEST_F(AdOfferCatalogTest, CoinRewardIsIdleIncomeWithStarAndNightFactors) {
    // No income yet: the fallback, at least 1000, doubled at night.
    ASSERT_EQ(IdleCashManager::IdleCashPerSecond(), 0.0);
    // The fallback is known here just by its lower bound, so the night amount below is compared
    // with this value and not with a fixed number.
    const double day = AdOfferCatalog::GetCoinsAmountForAdOffer(250);
    EXPECT_GE(day, 1000.0);
    DaylightManager::CurrentDaylight = Mode::Night;
    EXPECT_DOUBLE_EQ(AdOfferCatalog::GetCoinsAmountForAdOffer(250), 2.0 * day);
    DaylightManager::CurrentDaylight = Mode::Day;

    test::IdleWorld::Earn(1, 1.0, 100.0);
    // Calculated after the income is set and used as the unit of the expected amounts, so the
    // cases hold whatever rate the earnings give. It must be above zero, or the fallback would
    // answer.
    const double rate = IdleCashManager::CalculateIdleCashPerSecond(0);
    ASSERT_GT(rate, 0.0);
    struct Case {
        int stars;
        Mode mode;
        double factor;
    };
    // By day the factor is 0.18, 0.49 and 1.0 for zero, one and two stars; night doubles it and
    // dusk counts as day. One star at night gives 0.98, so 1250 seconds pay 1225 seconds of
    // income.
    for (const Case& c : std::vector<Case>{{0, Mode::Day, 0.18},
                                           {0, Mode::Night, 0.36},
                                           {1, Mode::Day, 0.49},
                                           {1, Mode::Night, 0.98},
                                           {2, Mode::Day, 1.0},
                                           {2, Mode::Dusk, 1.0},
                                           {2, Mode::Night, 2.0}}) {
        GameData::SetProgressStars(c.stars);
        DaylightManager::CurrentDaylight = c.mode;
        EXPECT_NEAR(AdOfferCatalog::GetCoinsAmountForAdOffer(1250), rate * c.factor * 1250, rate * 1e-4)
            << c.stars << " stars, mode " << static_cast<int>(c.mode);
    }
}

TEST_F(AdOfferCatalogTest, TextsOfEveryTypeWithTheWorldsResourceLeads) {
    const std::string suffix = "2min 0s. It's just one spot away!";
    const char* leads[] = {"Get more resources from your ships for ", "Your mines can produce more resources for ",
                           "Get more resources for "};
    for (int world = 1; world <= 3; ++world) {
        // The lead follows the current world, so it is switched before each call; world 3 stays
        // current for the checks after the loop.
        GameData::SetCurrentWorldID(world);
        EXPECT_EQ(AdOfferCatalog::GetDescriptionByType(Type::AdBottleneckDeliveries), leads[world - 1] + suffix);
    }
    EXPECT_EQ(AdOfferCatalog::GetDescriptionByType(Type::AdBottleneckExport), "Export more for " + suffix);
    EXPECT_EQ(AdOfferCatalog::GetNameByType(Type::FreeCoins), "Coin Gift");
    EXPECT_EQ(AdOfferCatalog::GetNameByType(Type::NightSkip), "Skip Night");
    // A value without an entry gets empty texts, white and no icon instead of a failure.
    const auto other = static_cast<Type>(9);
    EXPECT_EQ(AdOfferCatalog::GetNameByType(other), "");
    EXPECT_EQ(AdOfferCatalog::GetDescriptionByType(other), "");
    EXPECT_EQ(AdOfferCatalog::GetBackgroundColorByType(other), engine::Color::white());
    EXPECT_FALSE(AdOfferCatalog::GetAdIconByType(other));
    EXPECT_EQ(AdOfferCatalog::GetAdIconByType(Type::NightSkip), "Icon_Rocket");
}

// World 1 cut down to its first dock, whose station scores a case sets
// through champion boosts (a rate) or stock waiting (a negative score).
class BottleneckTest : public test::GameStateTest {
protected:
    // The base set-up runs first because the lines after it edit the world it leaves. Stage 1
    // makes the remaining factory take part in the scoring; a later test sets it to 0 to take it
    // out again.
    void SetUp() override {
        GameStateTest::SetUp();
        GameData::SetProgressStars(3);
        world().Docks.erase(2);
        world().Carriers.erase(2);
        world().Factories.erase(2);
        world().Factories.at(1).Stage = 1;
    }
    static WorldModel& world() { return GameData::Data().Worlds.at(1); }

    // Scores before the dock's division by its largest, which the export's
    // positive one is in every case; no deliveries score without `deliveries`.
    void Scores(std::optional<double> deliveries, double carriers, double factories, double exported) {
        // Each boost is worked out backwards from the wanted score. For a score of 0.5 with a
        // cycle of 4 and a raw output of 10 the boost is 0.5 * 4 / 10 = 0.2, and 10 * 0.2 / 4
        // gives 0.5 again.
        DockModel& dock = world().Docks.at(1);
        DeliveryModel& slot = dock.Deliveries.at(1);
        slot.Unlocked = deliveries.has_value();
        if (deliveries) {
            const float cycle = DeliveryCatalog::GetTotalTimePerDeliveryType(slot.Type());
            dock.AssignedChampionID = test::IdleWorld::Champion(1, 1, *deliveries * cycle / slot.OutputRaw());
        }
        CarrierModel& carrier = world().Carriers.at(1);
        // A score of zero or less gets a zero boost, so only the stock below can move it: -5
        // leaves 500 coins waiting, while 0 leaves none and scores exactly zero. Boost and stock
        // are both written on each call, so nothing carries over from the case before.
        carrier.AssignedChampionID =
            test::IdleWorld::Champion(2, 1,
                                      carriers > 0 ? carriers * carrier.TotalDockTimeRaw() / carrier.OutputRaw() : 0.0);
        dock.StationCoins = carriers < 0 ? -100.0 * carriers : 0.0;
        FactoryModel& factory = world().Factories.at(1);
        factory.AssignedChampionID =
            test::IdleWorld::Champion(3, 1, factories > 0 ? 5.0 * factories / factory.OutputRaw() : 0.0);
        factory.OutputCoins = factories < 0 ? -100.0 * factories : 0.0;
        ExportModel& exp = world().Export;
        exp.AssignedChampionID = test::IdleWorld::Champion(4, 1, 12.0 * exported / exp.OutputRaw());
    }
    // With this flag set, stations too close to call give no offer instead of the deliveries
    // fallback. A clear bottleneck is still reported.
    static GameAnalyticsLaunchHelper* RemoteSwitchOn(engine::GameObject* go) {
        auto* launcher = go->AddComponent<GameAnalyticsLaunchHelper>();
        launcher->NotExtraBottleNeckOffers = true;
        return launcher;
    }
};

TEST_F(BottleneckTest, TheLowestKindWhenItFallsClearlyBelowTheOthers) {
    struct Case {
        std::optional<double> deliveries;
        double carriers, factories;
        std::optional<Type> expected;
    };
    // The export's 1.0 belongs to the others' average. For 0.9 and 0.1 that average is (0.9 + 1.0)
    // / 2 = 0.95, and 0.1 lies under 0.7 * 0.95 = 0.665. For 0.9 and 0.95 it is 0.975, and 0.9 is
    // above 0.6825, so the fallback answers.
    const std::vector<Case> cases = {
        // Both others below zero on average, the lowest far below them.
        {std::nullopt, -5.0, -3.0, Type::AdBottleneckCarriers},
        // The lowest below zero, the others above.
        {std::nullopt, -1.0, 0.5, Type::AdBottleneckCarriers},
        // All above zero: the lowest under 0.7 of the others' average.
        {std::nullopt, 0.9, 0.1, Type::AdBottleneckFactories},
        {0.1, 0.9, 0.9, Type::AdBottleneckDeliveries},
        // Too close to the others: the fallback.
        {std::nullopt, 0.9, 0.95, Type::AdBottleneckDeliveries},
    };
    for (const Case& c : cases) {
        Scores(c.deliveries, c.carriers, c.factories, 1.0);
        EXPECT_EQ(AdOfferCatalog::GetCurrentBottleneck(), c.expected) << c.carriers << " " << c.factories;
    }
    // Close to the others with the remote switch on: no offer at all.
    RemoteSwitchOn(Create("GameAnalytics"));
    Scores(std::nullopt, 0.9, 0.95, 1.0);
    EXPECT_EQ(AdOfferCatalog::GetCurrentBottleneck(), std::nullopt);
    Scores(std::nullopt, 0.9, 0.1, 1.0);
    EXPECT_EQ(AdOfferCatalog::GetCurrentBottleneck(), Type::AdBottleneckFactories);
}

TEST_F(BottleneckTest, AFullExportStockAlwaysAsksForTheExportBoost) {
    // The carriers are far below the rest here, so the export can win only through its full stock.
    Scores(0.1, -5.0, -3.0, 1.0);
    ExportModel& exp = world().Export;
    // Full starts at exactly 12 times the boosted output: 12.0 is enough, 11.9 is not. The output
    // is read after Scores because Scores assigns the export's champion.
    exp.StationCoins = 12.0 * exp.OutputBoosted();
    EXPECT_EQ(AdOfferCatalog::GetCurrentBottleneck(), Type::AdBottleneckExport);
    exp.StationCoins = 11.9 * exp.OutputBoosted();
    EXPECT_NE(AdOfferCatalog::GetCurrentBottleneck(), Type::AdBottleneckExport);
}

TEST_F(BottleneckTest, TwoExactZerosArePickedAtRandomWithTheSeed) {
    Scores(std::nullopt, 0.0, 0.0, 1.0);
    std::set<Type> picked;
    std::vector<std::optional<Type>> first;
    for (uint64_t seed = 1; seed <= 16; ++seed) {
        engine::Random::Shared().Seed(seed);
        // Kept in seed order, so that the second loop can compare seed n with entry n - 1.
        first.push_back(AdOfferCatalog::GetCurrentBottleneck());
        picked.insert(first.back().value());
    }
    // The sets must match exactly: both tied kinds turn up within the sixteen seeds, and no other
    // kind does.
    EXPECT_EQ(picked, (std::set<Type>{Type::AdBottleneckCarriers, Type::AdBottleneckFactories}));
    for (uint64_t seed = 1; seed <= 16; ++seed) {
        engine::Random::Shared().Seed(seed);
        EXPECT_EQ(AdOfferCatalog::GetCurrentBottleneck(), first[seed - 1]);
    }
}

TEST_F(BottleneckTest, TheExportAloneOrNoDockGivesTheFallback) {
    Scores(std::nullopt, 0.0, 0.0, 1.0);
    // Without a carrier and with the factory at stage 0, the export is the one station left to
    // score, so there is nothing to compare it with.
    world().Carriers.erase(1);
    world().Factories.at(1).Stage = 0;
    EXPECT_EQ(AdOfferCatalog::GetCurrentBottleneck(), Type::AdBottleneckDeliveries);
    // The docks go last because Scores needs dock 1.
    world().Docks.clear();
    EXPECT_EQ(AdOfferCatalog::GetCurrentBottleneck(), Type::AdBottleneckDeliveries);
    RemoteSwitchOn(Create("GameAnalytics"));
    EXPECT_EQ(AdOfferCatalog::GetCurrentBottleneck(), std::nullopt);
}

} // namespace
} // namespace vellora
