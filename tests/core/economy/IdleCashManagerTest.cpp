#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/save/DataLoader.h"
#include "core/GameData.h"
#include "core/economy/IdleCashManager.h"
#include "core/time/ServerTimeManager.h"
#include "core/economy/WelcomeBackWindow.h"
#include "production/boosts/BoostCatalog.h"
#include "production/boosts/BoostManager.h"
#include "support/EngineTest.h"
#include "support/IdleWorld.h"

namespace vellora {
namespace {

using ID = BoostCatalog::ID;
using Type = WelcomeBackWindow::WindowType;
using Bar = WelcomeBackWindow::TimeBarType;
using Layout = WelcomeBackWindow::Layout;

// World 1 of a player who has played before: two docks delivering 3 goods/s
// each and an export ship taking 4 of them, with the welcome-back window in
// the scene.
class IdleCashManagerTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        owner = Create("DataLoader")->AddComponent<DataLoader>();
        owner->Load();
        owner->NewPlayer = false;
        GameData::Data().Statistics.DeliveriesCount = 10;
        GameData::SetTotalWorldCoins(1e6); // no longer a new world
        // As the window manager makes it: awake, then hidden.
        window = Create("WelcomeBackWindow")->AddComponent<WelcomeBackWindow>();
        window->gameObject()->SetActive(false);
        test::IdleWorld::Earn(1, 3.0, 4.0);
        listener = Create("listener");
        IdleCashManager::OnIdleCashAddedEvent.Add(listener, [this] { ++added; });
    }

    static double Price(int dockOrd) { return GameData::Factories().at(dockOrd).ProductPrice(); }
    // What the export ship takes of the two docks' goods.
    static double Rate() { return (3.0 * Price(1) + 3.0 * Price(2)) * 4.0 / 6.0; }
    static void Stars(int stars) { GameData::Data().Worlds.at(1).ProgressStars = stars; }
    // The current world was last saved `seconds` ago.
    void SavedAgo(double seconds) { GameData::SetSaveTimeStamp(clock().UtcNow().AddSeconds(-seconds)); }
    static BoostModel& AddBoost(std::string_view id, float left) {
        return GameData::Boosts().emplace_back(std::string(id), 1, left);
    }

    DataLoader* owner = nullptr;
    WelcomeBackWindow* window = nullptr;
    engine::GameObject* listener = nullptr;
    int added = 0;
};

TEST_F(IdleCashManagerTest, IdleRateIsTheDocksGoodsValueCappedByWhatTheExportShipTakes) {
    struct Case {
        const char* name;
        void (*change)();
        double (*expected)();
    };
    const Case cases[] = {
        {"export takes 4 of 6", [] {}, [] { return Rate(); }},
        {"export takes all", [] { test::IdleWorld::Earn(1, 3.0, 10.0); },
         [] { return 3.0 * Price(1) + 3.0 * Price(2); }},
        {"no export manager", [] { GameData::Export().AutoPurchased = false; }, [] { return 0.0; }},
        {"carrier of dock 2 without manager", [] { GameData::Carriers().at(2).AutoPurchased = false; },
         [] { return 3.0 * Price(1); }},
        {"slot without manager", [] { GameData::Docks().at(1).Deliveries.at(1).AutoPurchased = false; },
         [] { return 3.0 * Price(2); }},
        {"unlocked factory delivering 1 good/s",
         [] {
             FactoryModel& factory = GameData::Factories().at(1);
             factory.Stage = 1;
             factory.AssignedChampionID = test::IdleWorld::Champion(7, 1, factory.TotalTime() / factory.OutputRaw());
         },
         [] { return 1.0 * Price(1) + 3.0 * Price(2); }},
    };
    for (const Case& c : cases) {
        test::IdleWorld::Earn(1, 3.0, 4.0);
        for (auto& [dockOrd, factory] : GameData::Factories()) {
            factory.Stage = 0;
            factory.AssignedChampionID = 0;
        }
        c.change();
        const double rate = IdleCashManager::CalculateIdleCashPerSecond(0);
        EXPECT_NEAR(rate, c.expected(), 1e-5 * c.expected() + 1e-9) << c.name;
        EXPECT_EQ(IdleCashManager::IdleCashPerSecond(), rate) << c.name;
    }
}

TEST_F(IdleCashManagerTest, OtherWorldsProjectTheirStoredRateOverTheirOwnTimeAway) {
    test::IdleWorld::Earn(2, 3.0, 4.0);
    WorldModel& second = GameData::Data().Worlds.at(2);
    second.SaveTimeStamp = clock().UtcNow().AddHours(-5);
    GameData::Boosts().emplace_back(std::string(ID::DoubleAd), 2, 3600.0f);

    EXPECT_EQ(IdleCashManager::GetProjectedIdleCashOtherWorld(2), 0.0); // no rate stored yet
    IdleCashManager::CalculatePerSecForAllWorlds();
    const double rate2 = IdleCashManager::CalculateIdleCashPerSecond(2);
    ASSERT_GT(rate2, 0.0);
    // Three of the five hours count; the hour of double income covers a third of them.
    const float boost = (2.0f * 3600.0f / 10800.0f * 0.5f + 1.0f) * 0.5f;
    EXPECT_NEAR(IdleCashManager::GetProjectedIdleCashOtherWorld(2), rate2 * 10800.0 * boost, 1e-6 * rate2 * 10800.0);
    // World 1's rate is stored as well; world 3 earns nothing by itself; world 4 is not in the save.
    EXPECT_NEAR(IdleCashManager::GetProjectedIdleCashOtherWorld(1), 0.0, 1e-9); // saved just now
    EXPECT_EQ(IdleCashManager::GetProjectedIdleCashOtherWorld(3), 0.0);
    EXPECT_EQ(IdleCashManager::GetProjectedIdleCashOtherWorld(4), 0.0);
    // A save time in the future projects nothing rather than a negative amount.
    second.SaveTimeStamp = clock().UtcNow().AddDays(1);
    EXPECT_EQ(IdleCashManager::GetProjectedIdleCashOtherWorld(2), 0.0);
}

TEST_F(IdleCashManagerTest, WelcomeBackLayoutFollowsStarsTimeAwayAndEarnings) {
    struct Case {
        const char* name;
        bool loadingWorld;
        int stars;
        double awayS;
        bool earning;
        Layout expected;
    };
    const Case cases[] = {
        {"load, 3 stars, 721 s", true, 3, 721, true, {Type::FullScreenThreeButton, Bar::Bar}},
        {"load, 3 stars, 720 s", true, 3, 720, true, {Type::FullScreenTwoButton, Bar::Bar}},
        {"load, 1 star, 241 s", true, 1, 241, true, {Type::FullScreenTwoButton, Bar::Bar}},
        {"load, 1 star, 240 s", true, 1, 240, true, {Type::FullScreenOneButton, Bar::Bar}},
        {"load, no star", true, 0, 3600, true, {Type::FullScreenOneButton, Bar::Bar}},
        {"load, nothing earned", true, 3, 3600, false, {Type::FullScreenOneButton, Bar::Bar}},
        {"load, 3 stars, 30 s", true, 3, 30, true, {Type::FullScreenOneButton, Bar::Bar}},
        {"resume, 3 stars, 721 s", false, 3, 721, true, {Type::HalfScreenThreeButton, Bar::Bar}},
        {"resume, 2 stars, 721 s", false, 2, 721, true, {Type::HalfScreenTwoButton, Bar::Bar}},
        {"resume, 1 star, 240 s", false, 1, 240, true, {Type::HalfScreenOneButton, Bar::Bar}},
        {"resume, 3 stars, 61 s", false, 3, 61, true, {Type::HalfScreenOneButton, Bar::Bar}},
    };
    for (const Case& c : cases) {
        Stars(c.stars);
        GameData::Export().AutoPurchased = c.earning;
        SavedAgo(c.awayS);
        IdleCashManager::StartIdleProcess(c.loadingWorld);
        ASSERT_TRUE(window->IsOpen()) << c.name;
        EXPECT_EQ(window->currentType, c.expected) << c.name;
        EXPECT_EQ(window->openedLoadingWorld, c.loadingWorld) << c.name;
        EXPECT_TRUE(IdleCashManager::IdleCashInProgress) << c.name;
        window->Close();
        EXPECT_FALSE(IdleCashManager::IdleCashInProgress) << c.name;
    }
}

TEST_F(IdleCashManagerTest, NewPlayersAndNewWorldsAreGreetedWithoutAGrant) {
    Stars(3);
    SavedAgo(3600);
    owner->NewPlayer = true;
    IdleCashManager::StartIdleProcess(true);
    EXPECT_EQ(window->currentType, (Layout{Type::InitialNewUser, Bar::None}));
    window->BaseClose();
    EXPECT_FALSE(window->IsOpen());
    EXPECT_FALSE(IdleCashManager::IdleCashInProgress);
    EXPECT_EQ(added, 1);
    EXPECT_EQ(GameData::Coins(), 100.0);

    // World 1 before its second delivery counts as a new player too.
    owner->NewPlayer = false;
    GameData::Data().Statistics.DeliveriesCount = 1;
    GameData::SetTotalWorldCoins(100.0);
    IdleCashManager::StartIdleProcess(true);
    EXPECT_EQ(window->currentType, (Layout{Type::InitialNewUser, Bar::None}));
    window->BaseClose();

    GameData::Data().Worlds.at(2).Unlocked = true;
    GameData::SetCurrentWorldID(2);
    IdleCashManager::StartIdleProcess(true);
    EXPECT_EQ(window->currentType, (Layout{Type::InitialNewWorld, Bar::None}));
    window->BaseClose();
    EXPECT_EQ(added, 3);
}

TEST_F(IdleCashManagerTest, ShortAbsenceIsCreditedAtOnceAndWithoutAWindowTheIncomeStillArrives) {
    Stars(3);
    SavedAgo(60);
    IdleCashManager::StartIdleProcess(false);
    EXPECT_FALSE(window->IsOpen());
    EXPECT_FALSE(IdleCashManager::IdleCashInProgress);
    EXPECT_NEAR(GameData::Coins(), 100.0 + Rate() * 60.0 * 0.5, 1e-5 * Rate());
    EXPECT_EQ(added, 1);
    RunFor(1.1); // the grant's save writes the new save time
    EXPECT_EQ(GameData::SaveTimeStamp(), clock().UtcNow());

    // With no window to offer it in, a longer absence is handed out directly.
    engine::Object::Destroy(window->gameObject());
    Step();
    SavedAgo(3600);
    IdleCashManager::StartIdleProcess(true);
    EXPECT_FALSE(IdleCashManager::IdleCashInProgress);
    EXPECT_EQ(added, 2);
    EXPECT_TRUE(logs().Contains("Welcome back window not available"));
}

// Three hours are fifteen whole game days: with night shown (three stars)
// their night hours earn half.
constexpr double kFifteenDays = 0.8333333f;

TEST_F(IdleCashManagerTest, FiveHoursAwayCountThreeAtHalfRateWithBoostsWeighedBeforeTheyRunDown) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string_view, float>> boosts;
        float factor;
        float doubleLeft; // seconds of double income left afterwards
    };
    const Case cases[] = {
        {"no boosts", {}, 0.5f, 0.0f},
        {"two hours of double income",
         {{ID::DoubleAd, 7200.0f}},
         (2.0f * 7200.0f / 10800.0f * 0.5f + 1.0f) * 0.5f,
         0.0f},
        // The export bottleneck ends while away, so it no longer counts.
        {"ten hours and a bottleneck", {{ID::DoubleAd, 36000.0f}, {ID::BottleneckExport, 120.0f}}, 1.0f, 18000.0f},
    };
    for (const Case& c : cases) {
        GameData::Boosts().clear();
        for (const auto& [id, left] : c.boosts) AddBoost(id, left);
        Stars(3);
        SavedAgo(5 * 3600);
        const double coins = GameData::Coins();

        IdleCashManager::StartIdleProcess(false);

        EXPECT_EQ(IdleCashManager::IdleTime, engine::TimeSpan::FromHours(5)) << c.name;
        EXPECT_EQ(IdleCashManager::IdleTimeClamped(), engine::TimeSpan::FromHours(3)) << c.name;
        const double pending = Rate() * 10800.0 * c.factor * kFifteenDays;
        EXPECT_NEAR(IdleCashManager::CurrentIdleCash, pending, 1e-5 * pending) << c.name;
        EXPECT_FALSE(IdleCashManager::IdleHadDiscountedBoost) << c.name;
        EXPECT_EQ(BoostManager::DoubleAdTimeRemaining(), c.doubleLeft) << c.name;
        EXPECT_FALSE(BoostManager::AnyBottleneckBoostInUse()) << c.name;
        EXPECT_EQ(window->currentType, (Layout{Type::HalfScreenThreeButton, Bar::Bar})) << c.name;

        window->CollectClick();
        EXPECT_NEAR(GameData::Coins(), coins + pending, 1e-5 * pending) << c.name;
        EXPECT_FALSE(window->IsOpen()) << c.name;
    }
}

TEST_F(IdleCashManagerTest, DeviceClockSetBackCountsNoTimeAwayAndAYearAheadCountsThreeHours) {
    AddBoost(ID::DoubleAd, 1800.0f);
    GameData::SetGameTimeM(600.0f);
    ServerTimeManager::SetServerTime(clock().UtcNow());
    Stars(3);

    // Saved "tomorrow": the clock was set back a day.
    GameData::SetSaveTimeStamp(clock().UtcNow().AddDays(1));
    IdleCashManager::StartIdleProcess(false);
    EXPECT_EQ(IdleCashManager::IdleTime, engine::TimeSpan{});
    EXPECT_EQ(IdleCashManager::CurrentIdleCash, 0.0);
    EXPECT_FALSE(window->IsOpen());
    EXPECT_FALSE(IdleCashManager::IdleCashInProgress);
    EXPECT_EQ(GameData::Coins(), 100.0);
    EXPECT_EQ(BoostManager::DoubleAdTimeRemaining(), 1800.0f); // no time gained
    EXPECT_EQ(GameData::GameTimeM(), 600.0f);
    EXPECT_TRUE(ServerTimeManager::IsOnline()); // the stale check is not pushed back
    RunFor(1.1);
    EXPECT_EQ(GameData::SaveTimeStamp(), clock().UtcNow()); // the next absence counts from now

    // A year ahead: three hours count, the boost has run out, the server time is stale.
    SavedAgo(365.0 * 86400.0);
    IdleCashManager::StartIdleProcess(false);
    EXPECT_EQ(IdleCashManager::IdleTime, engine::TimeSpan::FromDays(365));
    const double pending = Rate() * 10800.0 * ((2.0f * 1800.0f / 10800.0f * 0.5f + 1.0f) * 0.5f) * kFifteenDays;
    EXPECT_NEAR(IdleCashManager::CurrentIdleCash, pending, 1e-5 * pending);
    EXPECT_TRUE(GameData::Boosts().empty());
    EXPECT_FALSE(ServerTimeManager::IsOnline());
    EXPECT_EQ(window->currentType, (Layout{Type::HalfScreenThreeButton, Bar::Bar}));
    window->CollectClick();
    EXPECT_NEAR(GameData::Coins(), 100.0 + pending, 1e-5 * pending);
}

TEST_F(IdleCashManagerTest, PausingTwiceWhileTheWindowWaitsGrantsOnce) {
    Stars(3);
    SavedAgo(2 * 3600);
    const engine::DateTime saved = GameData::SaveTimeStamp();
    IdleCashManager::StartIdleProcess(false);
    const double pending = IdleCashManager::CurrentIdleCash;
    ASSERT_GT(pending, 0.0);

    for (int i = 0; i < 2; ++i) {
        PauseFor(600);
        owner->Save();                            // a save meanwhile keeps the old save time
        IdleCashManager::StartIdleProcess(false); // what the resume asks for
        EXPECT_EQ(IdleCashManager::IdleTime, engine::TimeSpan::FromHours(2)) << i;
        EXPECT_EQ(IdleCashManager::CurrentIdleCash, pending) << i;
        EXPECT_EQ(GameData::SaveTimeStamp(), saved) << i;
        EXPECT_TRUE(window->IsOpen()) << i;
    }

    window->CollectClick();
    window->Close(); // a second way out
    IdleCashManager::AddIdleCash(false);
    EXPECT_EQ(GameData::Coins(), 100.0 + pending);
    EXPECT_EQ(IdleCashManager::CurrentIdleCash, 0.0);
    EXPECT_EQ(added, 1);
    RunFor(1.1);
    EXPECT_EQ(GameData::SaveTimeStamp(), clock().UtcNow());
}

// A returning player whose chain runs by hand earns nothing while away:
// collecting the greeting's nothing is no error.
TEST_F(IdleCashManagerTest, NothingEarnedAwayIsCollectedWithoutAnError) {
    Stars(3);
    GameData::Export().AutoPurchased = false;
    SavedAgo(2 * 3600);
    IdleCashManager::StartIdleProcess(false);
    ASSERT_EQ(IdleCashManager::CurrentIdleCash, 0.0);
    ASSERT_TRUE(window->IsOpen());
    window->CollectClick();
    RunFor(1.0);
    EXPECT_EQ(GameData::Coins(), 100.0);
    EXPECT_EQ(added, 1);
    EXPECT_FALSE(logs().Contains("wrong sign"));
}

TEST_F(IdleCashManagerTest, AdRewardDoublesOnlyTheIncomeWaitingAndOnlyOnce) {
    Stars(3);
    SavedAgo(3600);
    IdleCashManager::StartIdleProcess(false);
    const double pending = IdleCashManager::CurrentIdleCash;
    window->AdCollectClick(); // the ad service answers with its reward
    IdleCashManager::ProcessWelcomeBackAd();
    IdleCashManager::ProcessWelcomeBackAd(); // delivered twice
    RunFor(0.9);
    EXPECT_TRUE(window->IsOpen());
    RunFor(0.2); // closes a second after the reward
    EXPECT_FALSE(window->IsOpen());
    EXPECT_DOUBLE_EQ(GameData::Coins(), 100.0 + 2.0 * pending);
    EXPECT_EQ(added, 1);

    // A late reward after the grant neither pays nor doubles the next grant.
    IdleCashManager::ProcessWelcomeBackAd();
    EXPECT_FALSE(IdleCashManager::IdleHasBeenDoubled);
    RunFor(2.0);
    EXPECT_DOUBLE_EQ(GameData::Coins(), 100.0 + 2.0 * pending);
    SavedAgo(3600);
    IdleCashManager::StartIdleProcess(false);
    window->CollectClick();
    EXPECT_DOUBLE_EQ(GameData::Coins(), 100.0 + 3.0 * pending);

    // Gems: four times, paid once; a late purchase keeps the gems.
    GameData::SetGems(40);
    SavedAgo(3600);
    IdleCashManager::StartIdleProcess(false);
    window->GemCollectClick();
    EXPECT_EQ(GameData::Gems(), 10);
    RunFor(1.1);
    EXPECT_DOUBLE_EQ(GameData::Coins(), 100.0 + 7.0 * pending);
    GameData::SetGems(40);
    IdleCashManager::PurchaseIdleWithGems();
    EXPECT_EQ(GameData::Gems(), 40);
    EXPECT_FALSE(IdleCashManager::IdleHasBeenGemed);
    EXPECT_EQ(added, 3);
}

} // namespace
} // namespace vellora
