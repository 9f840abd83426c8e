/*
 * Checks how boosts start, run down, end and are removed, and how they weigh on coin income. The
 * boosts live in one list in GameData, shared by all worlds, and the tests fill it through
 * BoostManager or directly. A listener records the activated and ended events in order, and a
 * deliberately outdated idle rate shows whether BoostManager had it computed again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/economy/IdleCashManager.h"
#include "production/boosts/BoostManager.h"
#include "support/GameStateTest.h"
#include "support/IdleWorld.h"

namespace vellora {
namespace {

using ID = BoostCatalog::ID;

class BoostManagerTest : public test::GameStateTest {
protected:
    // The base set-up runs first, then the listener is created, as both subscriptions are tied to
    // it. Tests that care about later events clear the list after their own activation.
    void SetUp() override {
        GameStateTest::SetUp();
        listener = Create("listener");
        BoostManager::OnTemporaryBoostActivatedEvent.Add(listener, [this] { events.push_back("activated"); });
        BoostManager::OnTemporaryBoostEndedEvent.Add(listener, [this] { events.push_back("ended"); });
    }
    // The half-second tick, n times.
    static void Ticks(int n) {
        for (int i = 0; i < n; ++i) BoostManager::ProcessBoostTime(0.5f);
    }
    // The reference points into the list, so use it before another boost is added or removed:
    // either may move the entries.
    static BoostModel& AddBoost(std::string id, int world, float left) {
        return GameData::Boosts().emplace_back(std::move(id), world, left);
    }
    // Caches the idle rate of an earning world 1, then changes the world so
    // that only a recomputation of the rate shows it.
    void CacheAStaleRate() {
        // The rate is computed and kept with 4.0 as the last value, then the world is set up with
        // 10.0. Until something computes the rate again, IdleCashPerSecond still answers the kept
        // number.
        test::IdleWorld::Earn(1, 3.0, 4.0);
        staleRate = IdleCashManager::CalculateIdleCashPerSecond(0);
        test::IdleWorld::Earn(1, 3.0, 10.0);
    }
    bool RateRecomputed() const { return IdleCashManager::IdleCashPerSecond() != staleRate; }

    engine::GameObject* listener = nullptr;
    std::vector<std::string> events;
    double staleRate = 0.0;
};

TEST_F(BoostManagerTest, DoubleIncomeAdExtendsByStepsOfTheTimeLeftAndCapsAtTenHours) {
    struct Case {
        float before; // < 0: no boost in the world yet
        float after;
    };
    // The step grows with the time left: up to 6900 s an ad adds 1800, from 6901 it adds 3600, and
    // from 21301 it adds 7200. 35000 + 7200 would be 42200, so it is cut to 36000.
    const Case cases[] = {
        {-1.0f, 1800.0f},     {6900.0f, 8700.0f},   {6901.0f, 10501.0f},  {21300.0f, 24900.0f},
        {21301.0f, 28501.0f}, {35000.0f, 36000.0f}, {36000.0f, 36000.0f},
    };
    for (const Case& c : cases) {
        GameData::Boosts().clear();
        events.clear();
        // Reset for each case, so that the count of 1 below belongs to this one ad.
        data().StorePersist.AdOffer.DailyDoubleAdsWatched = 0;
        if (c.before >= 0.0f) AddBoost(std::string(ID::DoubleAd), 1, c.before);

        BoostManager::ProcessDoubleBoostAd();

        ASSERT_EQ(GameData::Boosts().size(), 1u) << c.before;
        EXPECT_EQ(BoostManager::DoubleAdTimeRemaining(), c.after) << c.before;
        EXPECT_EQ(data().StorePersist.AdOffer.DailyDoubleAdsWatched, 1) << c.before;
        // The event is sent even at the cap, where 36000 s stay 36000 s and no time is gained.
        EXPECT_EQ(events, std::vector<std::string>{"activated"}) << c.before;
    }
}

TEST_F(BoostManagerTest, DoubleIncomeBelongsToTheWorldItWasWatchedIn) {
    BoostManager::ProcessDoubleBoostAd();
    EXPECT_EQ(BoostManager::TotalCoinBoost(), 2.0);

    GameData::SetCurrentWorldID(2);
    EXPECT_EQ(BoostManager::TotalCoinBoost(), 1.0);
    EXPECT_EQ(BoostManager::DoubleAdTimeRemaining(), 0.0f);
    Ticks(100); // does not run down world 1's boost
    BoostManager::ProcessDoubleBoostAd();
    // World 2 gets an entry of its own; the ad does not extend the one of world 1.
    ASSERT_EQ(GameData::Boosts().size(), 2u);
    EXPECT_EQ(GameData::Boosts()[0].TimeRemainingS, 1800.0f);
    EXPECT_EQ(GameData::Boosts()[1].WorldID, 2);

    // A boost of world 0 counts everywhere.
    AddBoost(std::string(ID::DoubleAd), 0, 60.0f);
    // World 2's double and the one of world 0 make 2 x 2 = 4; world 1's entry is still in the list
    // but adds nothing here.
    EXPECT_EQ(BoostManager::TotalCoinBoost(), 4.0);
}

TEST_F(BoostManagerTest, BoostRunsDownOnTheTickAndEndsOnTheTickThatReachesZero) {
    BoostManager::ProcessDoubleBoostAd(); // 1800 s
    EXPECT_EQ(BoostManager::TotalCoinBoost(), 2.0);
    events.clear();
    // Called after the activation, so that a new rate can come only from the ticks that follow.
    CacheAStaleRate();

    // 3599 ticks of 0.5 s take 1799.5 s off 1800. Halves are exact in a float, so the last tick
    // lands on zero precisely.
    Ticks(3599);
    EXPECT_EQ(BoostManager::DoubleAdTimeRemaining(), 0.5f);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(RateRecomputed());
    Ticks(1);
    EXPECT_TRUE(GameData::Boosts().empty());
    EXPECT_EQ(events, std::vector<std::string>{"ended"});
    EXPECT_TRUE(RateRecomputed());
    EXPECT_EQ(BoostManager::TotalCoinBoost(), 1.0);
}

TEST_F(BoostManagerTest, OneBottleneckBoostAtATimePerWorldForTwoMinutesOfItsWorld) {
    const std::string carriers(ID::BottleneckCarriers);
    CacheAStaleRate();
    BoostManager::UseBottleneckBoost(carriers);
    EXPECT_EQ(events, std::vector<std::string>{"activated"});
    EXPECT_TRUE(RateRecomputed());
    // The chosen station type gets the factor 10 and the others keep 1. The coin boost stays at 1
    // too, as a bottleneck boost does not multiply coins.
    EXPECT_EQ(BoostManager::BottleneckBoostAmount(carriers), 10.0f);
    EXPECT_EQ(BoostManager::BottleneckBoostAmount(ID::BottleneckDeliveries), 1.0f);
    EXPECT_TRUE(BoostManager::SpecificBottleneckInUse(StationType::Carrier));
    EXPECT_FALSE(BoostManager::SpecificBottleneckInUse(StationType::Factory));
    EXPECT_EQ(BoostManager::TotalCoinBoost(), 1.0);

    BoostManager::UseBottleneckBoost(ID::BottleneckExport); // one runs already
    EXPECT_EQ(GameData::Boosts().size(), 1u);

    // Another world: it starts there, and world 1's boost does not run down
    // nor count while world 2 is played.
    GameData::SetCurrentWorldID(2);
    EXPECT_FALSE(BoostManager::AnyBottleneckBoostInUse());
    EXPECT_EQ(BoostManager::BottleneckBoostAmount(carriers), 1.0f);
    BoostManager::UseBottleneckBoost(ID::BottleneckExport);
    EXPECT_TRUE(BoostManager::SpecificBottleneckInUse(StationType::Export));
    // 240 ticks are the full 120 s of the export boost of world 2.
    Ticks(240);
    EXPECT_FALSE(BoostManager::AnyBottleneckBoostInUse());

    GameData::SetCurrentWorldID(1);
    ASSERT_EQ(GameData::Boosts().size(), 1u);
    // World 1's boost still has all its 120 s, although 120 s were played in world 2.
    EXPECT_EQ(GameData::Boosts()[0].TimeRemainingS, 120.0f);
    Ticks(239);
    EXPECT_EQ(BoostManager::BottleneckBoostAmount(carriers), 10.0f);
    Ticks(1);
    EXPECT_EQ(BoostManager::BottleneckBoostAmount(carriers), 1.0f);
    EXPECT_TRUE(GameData::Boosts().empty());
}

TEST_F(BoostManagerTest, OnlyBottleneckIdsStartABottleneckBoost) {
    // DoubleAd would bring ten hours of double income; an unknown id a boost
    // that never runs out.
    for (const char* id : {"DoubleAd", "Bottleneck", ""}) {
        BoostManager::UseBottleneckBoost(id);
        EXPECT_TRUE(GameData::Boosts().empty()) << id;
    }
    EXPECT_TRUE(events.empty());
    // One log entry for each of the three refused ids, the empty one included.
    EXPECT_EQ(logs().Count("is no bottleneck boost"), 3);
}

TEST_F(BoostManagerTest, ANegativeOrUndefinedTimeAwayLeavesBoostsAsTheyAre) {
    BoostManager::ProcessDoubleBoostAd();
    // Taking a negative time off would lengthen the boost, and NaN would spoil the time left for
    // good, so both must change nothing.
    for (float time : {-3600.0f, -0.0f, std::nanf(""), -INFINITY}) BoostManager::ProcessBoostTime(time);
    EXPECT_EQ(BoostManager::DoubleAdTimeRemaining(), 1800.0f);

    // Positive infinity does count as time away: it ends the timed boost at once.
    BoostManager::ProcessBoostTime(INFINITY);
    EXPECT_TRUE(GameData::Boosts().empty());
}

// Without boosts the result is 0.5. A timed boost counts by its factor times the share of the
// absence it covers, here within world 1.
TEST_F(BoostManagerTest, IdleCoinBoostWeighsTimedBoostsByTheTimeAwayTheyCover) {
    struct Case {
        const char* name;
        std::vector<BoostModel> boosts;
        float timeDifS;
        float expected;
    };
    BoostModel permanent("Permanent", 1, 0.0f); // no catalog entry: set by hand
    permanent.Target = BoostCatalog::Target::Coins;
    permanent.Factor = 1.0f;
    const BoostModel twoHours(std::string(ID::DoubleAd), 1, 7200.0f);
    // Two of three hours: 2 x 7200 / 10800 = 1.333, halved and raised by 1 gives 1.667, and half
    // of that is 0.833. Two boosts that cover everything multiply to 4, and half of that is 2. The
    // permanent factor is added before the last halving: (0.667 + 1 + 1) x 0.5 = 1.333.
    const Case cases[] = {
        {"none", {}, 10800.0f, 0.5f},
        {"covers all", {BoostModel(std::string(ID::DoubleAd), 1, 10800.0f)}, 10800.0f, 1.0f},
        {"two of three hours", {twoHours}, 10800.0f, (2.0f * 7200.0f / 10800.0f * 0.5f + 1.0f) * 0.5f},
        {"other world", {BoostModel(std::string(ID::DoubleAd), 2, 10800.0f)}, 10800.0f, 0.5f},
        {"ran out", {BoostModel(std::string(ID::DoubleAd), 1, 0.0f)}, 10800.0f, 0.5f},
        {"no time away", {twoHours}, 0.0f, 0.5f},
        {"bottleneck", {BoostModel(std::string(ID::BottleneckCarriers), 1, 120.0f)}, 100.0f, 0.5f},
        {"two full boosts", {twoHours, twoHours}, 3600.0f, 2.0f},
        {"permanent", {permanent}, 10800.0f, 1.0f},
        {"permanent and timed", {permanent, twoHours}, 10800.0f, ((4.0f / 3.0f) * 0.5f + 1.0f + 1.0f) * 0.5f},
    };
    for (const Case& c : cases) {
        GameData::Boosts() = c.boosts;
        EXPECT_FLOAT_EQ(BoostManager::DiscountedIdleCoinBoost(c.timeDifS, 1), c.expected) << c.name;
    }
    // The same two of three hours against a plain number, so the check does not rest on the
    // formula in the table.
    GameData::Boosts() = {twoHours};
    EXPECT_NEAR(BoostManager::DiscountedIdleCoinBoost(10800.0f, 1), 0.8333f, 1e-4f);
}

TEST_F(BoostManagerTest, RemovingABoostRecomputesTheRateAndAnnouncesOnlyTemporaryOnes) {
    BoostModel& permanent = AddBoost("Permanent", 1, 0.0f);
    ASSERT_TRUE(permanent.Infinite());
    AddBoost(std::string(ID::DoubleAd), 1, 10.0f);

    CacheAStaleRate();
    BoostManager::RemoveBoost(nullptr);
    // Equal in id, world and time to the stored boost, yet another object: removal goes by
    // address, not by content, so the list keeps both entries.
    const BoostModel stranger(std::string(ID::DoubleAd), 1, 10.0f);
    BoostManager::RemoveBoost(&stranger);
    EXPECT_EQ(GameData::Boosts().size(), 2u);
    EXPECT_FALSE(RateRecomputed());

    // The permanent boost goes without an event, but the rate is still computed again.
    BoostManager::RemoveBoost(&GameData::Boosts()[0]);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(RateRecomputed());
    // The removal above refreshed the rate, so it has to be made stale again before the next
    // check.
    CacheAStaleRate();
    // The double income has moved up to index 0 now that the permanent boost is gone.
    BoostManager::RemoveBoost(&GameData::Boosts()[0]);
    EXPECT_EQ(events, std::vector<std::string>{"ended"});
    EXPECT_TRUE(GameData::Boosts().empty());
    EXPECT_TRUE(RateRecomputed());
}

TEST_F(BoostManagerTest, SeveralBoostsEndingOnOneTickAreAllRemoved) {
    AddBoost(std::string(ID::BottleneckFactories), 1, 0.5f);
    AddBoost(std::string(ID::DoubleAd), 2, 0.5f);
    AddBoost(std::string(ID::DoubleAd), 1, 0.25f);
    AddBoost(std::string(ID::DoubleAd), 0, 1.0f);
    // One tick takes 0.5 s: the first entry reaches zero and the third, with 0.25 s, passes it.
    // World 2's entry is not played and keeps its time, and the one of world 0 runs down from 1.0
    // to 0.5. The two that stay keep their order.
    Ticks(1);
    ASSERT_EQ(GameData::Boosts().size(), 2u);
    EXPECT_EQ(GameData::Boosts()[0].WorldID, 2);
    EXPECT_EQ(GameData::Boosts()[1].WorldID, 0);
    EXPECT_EQ(GameData::Boosts()[1].TimeRemainingS, 0.5f);
    EXPECT_EQ(events, (std::vector<std::string>{"ended", "ended"}));
}

} // namespace
} // namespace vellora
