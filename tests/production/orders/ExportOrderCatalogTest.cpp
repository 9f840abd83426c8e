/*
 * Checks the offers drawn by the export order generator and the queries of the order model. The
 * fixture starts each test in world 2 by day with one unlocked factory, and the tests then vary
 * stars, credibility, ad allowances or daylight. Random results are pinned in two ways: by copying
 * or rewinding the shared random source to repeat the same draws, and by collecting many batches
 * and comparing what turned up. Game data, daylight and the random source are shared state, so
 * setup has to come before the offers are drawn.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "core/GameData.h"
#include "core/time/ServerTimeManager.h"
#include "engine/Random.h"
#include "presentation/daylight/DaylightManager.h"
#include "production/orders/ExportOrderCatalog.h"
#include "production/orders/ExportOrderModel.h"
#include "support/GameStateTest.h"

namespace vellora {
namespace {

using Look = ExportOrderCatalog::LookType;
using Offers = ExportOrderModel::IncomingOrderMap;
using Mode = DaylightManager::DaylightMode;

class ExportOrderCatalogTest : public test::GameStateTest {
protected:
    void SetUp() override {
        GameStateTest::SetUp();
        GameData::SetCurrentWorldID(2);
        data().Statistics.MaxWorldStartReport = 2;
        UnlockFactories(1);
        // A static value that outlives the test object, so it is set here and put back in
        // TearDown. Otherwise the night test would leak into the tests that run after it.
        DaylightManager::CurrentDaylight = Mode::Day;
    }
    void TearDown() override {
        DaylightManager::CurrentDaylight = Mode::Day;
        GameStateTest::TearDown();
    }

    // Locks as well as unlocks: docks above count go back to stage 0, so the result doesn't depend
    // on what was unlocked before.
    void UnlockFactories(int count) {
        for (auto& [dock, factory] : GameData::Factories()) factory.Stage = dock <= count ? 1 : 0;
    }
    void SetAllowances(int boxes, int gems, int tokens) {
        auto& offer = GameData::AdOffer();
        offer.OrderBoxRewardsAvailable = boxes;
        offer.OrderGemsRewardsAvailable = gems;
        offer.OrderTokensRewardsAvailable = tokens;
    }
    // World 3 asks for 50 credibility.
    static constexpr int CredibilityNeeded = 50;

    // What the buyers pay per target unit before the coin factor.
    static double Value(const ExportOrderModel::IncomingOrderModel& offer) {
        // Sums target × product price × star factor over the ordered docks. With 3 stars the
        // factor is 0.2 × 3 + 1 = 1.6, with none it is 1. Dividing a coin reward by this sum gives
        // back the coin factor.
        double value = 0.0;
        for (const auto& [dock, target] : offer.OrderTarget)
            value += target * GameData::Factories().at(dock).ProductPrice() * (0.2 * GameData::ProgressStars() + 1.0);
        return value;
    }
    static const std::string& Key(const ExportOrderModel::IncomingOrderModel& offer) { return *offer.Reward.first; }
};

// Fixes the order of the random draws: for each slot one m per dock, one value for the kind of
// reward, a factor if the reward is coins, then the buyer. Adding, dropping or swapping a draw in
// the generator shifts the later values and fails here.
TEST_F(ExportOrderCatalogTest, DrawsEachSlotInOrderFromTheSharedSource) {
    UnlockFactories(2);
    GameData::SetProgressStars(3);
    auto& shared = engine::Random::Shared();
    std::set<std::string> kinds;
    std::vector<double> perUnit[2]; // target / m of docks 1 and 2, over every offer
    for (int batch = 0; batch < 40; ++batch) {
        // A copy by value, taken before the generator runs. It stands at the same state as the
        // shared source and can repeat its draws without moving it.
        engine::Random replay = shared;
        const Offers offers = ExportOrderCatalog::GetIncomingOrders();
        ASSERT_EQ(offers.size(), 3u);
        std::vector<Look> taken;
        for (int slot = 1; slot <= 3; ++slot) {
            const auto& offer = offers.at(slot);
            ASSERT_EQ(offer.OrderTarget.size(), 2u);
            for (int dock = 1; dock <= 2; ++dock) {
                // The upper bound is exclusive, so m is 7, 8 or 9. Dividing it out of the target
                // leaves a per-dock constant that is compared after the loop.
                const int m = replay.Range(7, 10);
                perUnit[dock - 1].push_back(offer.OrderTarget.at(dock) / m);
            }
            // Drawn for coin offers too, so it must be taken before the branch to stay in step.
            // The check below goes one way: a special reward implies a value under 0.65, while
            // coins are accepted at any value.
            const float v = replay.Value();
            kinds.insert(Key(offer));
            if (Key(offer) == "Coins") {
                const float f = replay.Range(1.9f, 2.3f);
                EXPECT_NEAR(offer.Reward.second, Value(offer) * f, Value(offer) * 1e-12);
            } else {
                EXPECT_LT(v, 0.65f);
            }
            // The draw is an index into the looks still free, kept in the order A to D. If slot 1
            // took B, the list is A, C, D and index 1 means C.
            std::vector<Look> free;
            for (Look look : {Look::A, Look::B, Look::C, Look::D})
                if (std::find(taken.begin(), taken.end(), look) == taken.end()) free.push_back(look);
            const Look look = free[static_cast<size_t>(replay.Range(0, static_cast<int>(free.size())))];
            EXPECT_EQ(offer.Look, look);
            taken.push_back(look);
        }
        // Equal next values show that both sources made the same number of draws. This also moves
        // the shared source on by one, which does no harm as the next batch copies it afresh.
        ASSERT_EQ(replay.NextUInt(), shared.NextUInt()) << "batch " << batch << " drew a different number of values";
    }
    // 12 × the dock's throughput per unit of m, the same in every offer.
    for (const auto& units : perUnit)
        for (double u : units) EXPECT_NEAR(u, units.front(), units.front() * 1e-12);
    // Needed because the comparison above would also hold if every target were 0.
    EXPECT_GT(perUnit[0].front(), 0.0);
    EXPECT_EQ(kinds, (std::set<std::string>{"Coins", "Credibility", "SmallBox", "Gems"}));
}

TEST_F(ExportOrderCatalogTest, BatchesHoldAtMostOneNonCoinRewardAndNoSharedBuyer) {
    int special = 0;
    for (int batch = 0; batch < 300; ++batch) {
        // The second half of the batches runs with boxes and gems spent, so the check on batch >=
        // 150 can rule out both kinds.
        if (batch == 150) SetAllowances(0, 0, 1); // tokens come once boxes and gems are spent
        const Offers offers = ExportOrderCatalog::GetIncomingOrders();
        int nonCoin = 0;
        std::set<Look> looks;
        for (const auto& [slot, offer] : offers) {
            const bool coins = Key(offer) == "Coins";
            nonCoin += !coins;
            looks.insert(offer.Look);
            EXPECT_EQ(offer.OrderTarget.size(), 1u); // the one unlocked factory's dock
            EXPECT_TRUE(offer.OrderTarget.contains(1));
            EXPECT_EQ(offer.CanDouble, coins);
            EXPECT_EQ(offer.RequiresAd, Key(offer) == "SmallBox");
            EXPECT_FALSE(offer.Rejected);
            if (batch >= 150) {
                EXPECT_TRUE(coins || Key(offer) == "Tokens" || Key(offer) == "Credibility");
            }
        }
        EXPECT_LE(nonCoin, 1);
        EXPECT_EQ(looks.size(), 3u);
        special += nonCoin;
    }
    // With at most one such reward per batch the sum can't pass 300, so this asks for one in more
    // than a third of the batches.
    EXPECT_GT(special, 100); // rewards other than coins do come
}

TEST_F(ExportOrderCatalogTest, NightShrinksTargetsAndDoublesTheCoinReward) {
    // Credibility already at the needed amount rules out that reward, and the empty allowances
    // below rule out the others. Both batches then hold comparable coin offers.
    GameData::SetCredibility(CredibilityNeeded);
    SetAllowances(0, 0, 0); // only coins
    engine::Random& shared = engine::Random::Shared();
    const engine::Random start = shared;
    const Offers day = ExportOrderCatalog::GetIncomingOrders();
    // Rewinds the shared source, so the night batch uses the same draws as the day batch and
    // differs by daylight alone.
    shared = start;
    DaylightManager::CurrentDaylight = Mode::Night;
    const Offers night = ExportOrderCatalog::GetIncomingOrders();
    for (int slot = 1; slot <= 3; ++slot) {
        const auto& d = day.at(slot);
        const auto& n = night.at(slot);
        ASSERT_EQ(Key(d), "Coins");
        ASSERT_EQ(Key(n), "Coins");
        // The same draw r gives m = r by day and r - 3 by night, when the
        // dock's throughput is half as every cycle takes twice as long.
        const double r = 3.0 / (1.0 - 2.0 * n.OrderTarget.at(1) / d.OrderTarget.at(1));
        EXPECT_NEAR(r, std::round(r), 1e-9);
        EXPECT_GE(std::round(r), 7.0);
        EXPECT_LE(std::round(r), 9.0);
        // Dividing by the value removes the smaller night target, leaving the coin factor. A draw
        // of 2.1 by day has to show as 4.2 at night.
        EXPECT_NEAR(n.Reward.second / Value(n), 2.0 * d.Reward.second / Value(d), 1e-9);
        EXPECT_EQ(n.Look, d.Look);
    }
}

TEST_F(ExportOrderCatalogTest, CredibilityRewardNeverExceedsWhatTheNextWorldStillNeeds) {
    const struct {
        int credibility;
        // Compared as a whole set, so each listed amount must turn up and no other may. For m = 7
        // or 8 the sum is 1 + 2 + 2 = 5, for m = 9 it is 1 + 3 + 2 = 6. One point short of the
        // goal, both are cut to 1.
        std::set<double> amounts; // credibility rewards seen
    } rows[] = {
        {0, {5.0, 6.0}}, // 1 factory + ceil(m / 4) + 2
        {CredibilityNeeded - 1, {1.0}},
        {CredibilityNeeded, {}},
    };
    for (const auto& row : rows) {
        GameData::SetCredibility(row.credibility);
        std::set<double> seen;
        for (int batch = 0; batch < 100; ++batch)
            for (const auto& [slot, offer] : ExportOrderCatalog::GetIncomingOrders())
                if (Key(offer) == "Credibility") seen.insert(offer.Reward.second);
        EXPECT_EQ(seen, row.amounts) << row.credibility;
    }
}

TEST_F(ExportOrderCatalogTest, SpentAllowancesLeaveTokensThenOnlyCoins) {
    GameData::SetCredibility(CredibilityNeeded);
    const struct {
        int boxes, gems, tokens;
        std::set<std::string> kinds;
    } rows[] = {
        {0, 0, 1, {"Coins", "Tokens"}},
        {0, 1, 0, {"Coins", "Gems"}},
        {0, 0, 0, {"Coins"}},
    };
    for (const auto& row : rows) {
        SetAllowances(row.boxes, row.gems, row.tokens);
        std::set<std::string> kinds;
        for (int batch = 0; batch < 100; ++batch)
            for (const auto& [slot, offer] : ExportOrderCatalog::GetIncomingOrders()) {
                kinds.insert(Key(offer));
                // 10 × ceil((3 × m + 7 × 0 stars) / 10) for m from 7 to 9.
                if (Key(offer) == "Tokens") {
                    // The rounding hides m: 21, 24 and 27 all go up to 3 tens, which makes 30.
                    EXPECT_EQ(offer.Reward.second, 30.0);
                }
            }
        EXPECT_EQ(kinds, row.kinds) << row.boxes << row.gems << row.tokens;
        // The generator only reads the allowances.
        EXPECT_EQ(GameData::AdOffer().OrderTokensRewardsAvailable, row.tokens);
    }
}

TEST_F(ExportOrderCatalogTest, GemPriceOfTheWaitLeft) {
    // Any wait above 0 costs at least one gem, and a wait that is over costs none. NaN needs its
    // own row because every ordered comparison with it is false, so a plain test for <= 0 would
    // let it through.
    const struct {
        double seconds;
        int gems;
    } rows[] = {
        {150.0, 15},
        {60.0, 8},
        {10.0, 3},
        {1.0, 1},
        {0.5, 1},
        {0.0, 0},
        {-30.0, 0},
        {std::numeric_limits<double>::quiet_NaN(), 0},
        {-std::numeric_limits<double>::infinity(), 0},
    };
    for (const auto& row : rows)
        EXPECT_EQ(ExportOrderCatalog::GetFinishNowGemPrice(row.seconds), row.gems) << row.seconds;
    // A wait left from an offline clock stays a finite price.
    EXPECT_GT(ExportOrderCatalog::GetFinishNowGemPrice(3e11), 1'000'000);
}

TEST_F(ExportOrderCatalogTest, BuyerLooksAndTemplates) {
    EXPECT_EQ(ExportOrderCatalog::GetTextForLookType(Look::C), "\"I'd like to use your products in my factory asap.\"");
    EXPECT_EQ(ExportOrderCatalog::GetTextForLookType(static_cast<Look>(0)), "\"\"");
    EXPECT_EQ(ExportOrderCatalog::GetBackgroundColorForLookType(Look::A), engine::Color::FromBytes(204, 63, 0));
    EXPECT_EQ(ExportOrderCatalog::GetBackgroundColorForLookType(static_cast<Look>(7)),
              engine::Color::FromBytes(77, 4, 160));

    EXPECT_EQ(ExportOrderCatalog::GetExportOrderPrefabName(3), "ExportOrderBuilding_w3");
    EXPECT_EQ(ExportOrderCatalog::GetExportOrderDronePrefabName(1), "ExportOrderDrone_1");
    EXPECT_EQ(ExportOrderCatalog::GetExportOrderPilePrefabName(3), "ExportOrderPilePrefab_2");
    // Has to stand before the lookup for world 4, which logs this message. Here it shows that the
    // lookup for world 3 didn't use the fallback.
    EXPECT_FALSE(logs().Contains("ExportOrder building prefab name not configured. Returning Fallback."));
    EXPECT_EQ(ExportOrderCatalog::GetExportOrderPrefabName(4), "ExportOrderBuilding_w2");
    EXPECT_TRUE(logs().Contains("ExportOrder building prefab name not configured. Returning Fallback."));
    EXPECT_EQ(ExportOrderCatalog::GetExportOrderPilePrefabName(-1), "ExportOrderPilePrefab_1");
}

TEST_F(ExportOrderCatalogTest, OrderQueriesOnPartialAndOddlyKeyedMaps) {
    ExportOrderModel order;
    EXPECT_TRUE(order.AllOrdersDone()); // nothing ordered
    EXPECT_EQ(order.OrdersProgress(), 1.0f);

    // Docks need not run 1..n, and a merged save may lack a delivered entry.
    order.OrderTarget = {{2, 40.0}, {3, 0.0}};
    order.AmountAtStation = {{2, 50.0}};
    // 50 delivered against 40 ordered leaves 0, not -10.
    EXPECT_EQ(order.AmountLeft(2), 0.0);
    EXPECT_TRUE(order.OrderDone(2));
    EXPECT_TRUE(order.OrderDone(3));
    EXPECT_EQ(order.OrderProgress(3), 1.0f); // a target of 0 is met
    EXPECT_TRUE(order.AllOrdersDone());
    order.AmountAtStation.at(2) = 10.0;
    EXPECT_EQ(order.AmountLeft(2), 30.0);
    EXPECT_FALSE(order.AllOrdersDone());
    // The mean of the docks' progress, not the share of all goods: dock 2 has 10 of 40, dock 3
    // with target 0 counts as full, which gives 0.625.
    EXPECT_FLOAT_EQ(order.OrdersProgress(), (0.25f + 1.0f) / 2.0f);
    EXPECT_EQ(order.AmountLeft(7), 0.0);
    EXPECT_EQ(order.OrderProgress(7), 1.0f);
    // Guards against lookups with operator[] in the queries, which would insert docks 3 and 7 and
    // change the order just by reading it.
    EXPECT_EQ(order.OrderTarget.size(), 2u); // reading never adds an entry
    EXPECT_EQ(order.AmountAtStation.size(), 1u);

    GameData::Carriers().at(2).ExportOrderCarrierAmount = 29.0;
    EXPECT_FALSE(order.OrderDoneable(2));
    // 10 at the station and 30 on the carrier exactly meet the target of 40, so the limit is
    // inclusive, while 29 falls one short.
    GameData::Carriers().at(2).ExportOrderCarrierAmount = 30.0;
    EXPECT_TRUE(order.OrderDoneable(2));
}

TEST_F(ExportOrderCatalogTest, WaitForTheNextOffers) {
    const engine::DateTime now = engine::DateTime::FromCivil(2024, 5, 2, 10, 0, 0, engine::DateTimeKind::Utc);
    ServerTimeManager::SetServerTime(now);
    ExportOrderModel order;
    EXPECT_TRUE(order.NextOrdersAvailable()); // the smallest date
    EXPECT_EQ(order.NextOrderInString(), "DONE");
    order.NextOrdersAt = now.AddSeconds(150);
    EXPECT_FALSE(order.NextOrdersAvailable());
    EXPECT_EQ(order.NextOrdersIn().TotalSeconds(), 150.0);
    EXPECT_EQ(order.FinishGemCost(), 15);
    EXPECT_NE(order.NextOrderInString(), "DONE");
    // The exact moment counts as available, so the wait ends at 0 seconds left and costs nothing
    // to skip.
    order.NextOrdersAt = now;
    EXPECT_TRUE(order.NextOrdersAvailable());
    EXPECT_EQ(order.FinishGemCost(), 0);
}

} // namespace
} // namespace vellora
