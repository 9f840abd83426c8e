/*
 * Follows a monument stage from payment through shortening to the claimed box. Helpers set the
 * server clock to a fixed moment and put a monument straight into a running stage, so each test
 * checks completion times to the minute. Starting and claiming both need a fresh server time;
 * going offline makes the manager refuse them. Shortening by ad or by gems only moves the
 * completion time, and the stage itself rises in a separate claim.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "champions/boxes/BoxManager.h"
#include "core/boot/GameServices.h"
#include "core/GameData.h"
#include "core/time/ServerTimeManager.h"
#include "progression/monuments/MonumentManager.h"
#include "progression/monuments/MonumentModel.h"
#include "services/NotificationManager.h"
#include "services/ReportingEventsManager.h"
#include "shop/AppLovinManager.h"
#include "shop/ads/ScriptedRewardedAds.h"
#include "support/GameStateTest.h"

namespace vellora {
namespace {

using engine::DateTime;

class MonumentManagerTest : public test::GameStateTest {
protected:
    // Gives the clock a fresh time after the base setup, since without one the manager would count
    // as offline and refuse to start anything.
    void SetUp() override {
        GameStateTest::SetUp();
        ServerTimeManager::SetServerTime(T0());
    }
    static DateTime T0() { return DateTime::FromCivil(2025, 3, 1, 12, 0, 0, engine::DateTimeKind::Utc); }
    // Dereferences the result of Find directly, so use it only for monuments that exist in the
    // game data.
    static MonumentModel& M(int world = 1, int ord = 1) { return *MonumentManager::Find(world, ord); }
    // A stage running that completes in `minutes`.
    static MonumentModel& Running(int world, int ord, int stage, double minutes) {
        MonumentModel& m = M(world, ord);
        m.CurrentStage = stage;
        m.InProgress = true;
        m.BuildCompleteAt = ServerTimeManager::ServerTime().AddMinutes(minutes);
        m.StageAdsRemaining = 2;
        return m;
    }
    static std::pair<int, int> Target() { return MonumentManager::CurrentAdTarget; }
    // Idles one second beyond the longest time the clock counts as fresh. A later SetServerTime
    // brings it back online.
    static void GoOffline() { ServerTimeManager::ProcessSoftIdle(ServerTimeManager::MaxFreshSeconds + 1.0f); }
};

TEST_F(MonumentManagerTest, StartingPaysTheStageOnceAndRunsItOnTheServerClock) {
    // Enough for the first stage, which costs about 2.12e13, with a remainder that shows the price
    // is taken once.
    GameData::SetCoins(3e13);
    NotificationManager::notificationTimes = std::map<int, float>{};
    MonumentManager::StartBuilding(1, 1);
    const MonumentModel& m = M();
    EXPECT_TRUE(m.InProgress);
    EXPECT_EQ(m.BuildCompleteAt, T0().AddMinutes(30));
    EXPECT_EQ(m.StageAdsRemaining, 2);
    const double left = 3e13 - MonumentCatalog::GetStageGoldCost(1, 1, 1);
    EXPECT_DOUBLE_EQ(GameData::Coins(), left);
    // The notification is due at the same moment as the stage, 30 minutes or 1800 seconds ahead.
    EXPECT_FLOAT_EQ(NotificationManager::GetNotificationTimeInS(NotificationManager::ID::Monument_01_1), 1800.0f);
    EXPECT_EQ(m.BuildCompleteInString(), "30min 0s");

    // A second tap while it runs neither pays nor resets the ads.
    M().StageAdsRemaining = 1;
    GameData::SetCoins(3e13);
    MonumentManager::StartBuilding(1, 1);
    EXPECT_DOUBLE_EQ(GameData::Coins(), 3e13);
    EXPECT_EQ(M().StageAdsRemaining, 1);
}

TEST_F(MonumentManagerTest, StartingRefusesOfflineShortOfCoinsAtTheLastStageAndForAMissingMonument) {
    const struct {
        const char* why;
        double coins;
        bool offline;
        int stage;
    } cases[] = {
        {"offline: a stale clock would make it due at once", 3e13, true, 0},
        {"short of coins", 2e13, false, 0},
        {"at the last stage", 1e30, false, 4},
    };
    for (const auto& c : cases) {
        // The clock and the monument are both restored for each row; otherwise the offline case
        // would make the later ones refuse for the wrong reason.
        ServerTimeManager::SetServerTime(T0());
        if (c.offline) GoOffline();
        M() = MonumentModel(1, 1);
        M().CurrentStage = c.stage;
        GameData::SetCoins(c.coins);
        MonumentManager::StartBuilding(1, 1);
        EXPECT_FALSE(M().InProgress) << c.why;
        EXPECT_DOUBLE_EQ(GameData::Coins(), c.coins) << c.why;
    }
    // World 1 has no second monument and there is no world 9. These calls must simply return, and
    // the test passes by getting through them.
    MonumentManager::StartBuilding(1, 2);
    MonumentManager::StartBuilding(9, 1);
    MonumentManager::CheckDoneAndClaimReward(9, 1);
    MonumentManager::ProcessReduceTimeAd(1, 2);
    EXPECT_FALSE(MonumentManager::FinishNowWithGems(9, 1));
}

TEST_F(MonumentManagerTest, TwoAdsTakeAnHourOffAndAThirdOrALateOneMovesNothing) {
    MonumentModel& m = Running(3, 1, 1, 150);
    EXPECT_EQ(m.TimeForNextStageM(), 150);
    MonumentManager::ProcessReduceTimeAd(3, 1);
    MonumentManager::ProcessReduceTimeAd(3, 1);
    // Each ad takes off 30 minutes: 150 - 2 * 30 leaves 90. The third call finds no ad left and
    // changes nothing.
    EXPECT_EQ(m.BuildCompleteAt, T0().AddMinutes(90));
    EXPECT_EQ(m.StageAdsRemaining, 0);
    MonumentManager::ProcessReduceTimeAd(3, 1);
    EXPECT_EQ(m.BuildCompleteAt, T0().AddMinutes(90));

    // No ad is offered without one left, or without a loaded ad.
    auto ads = std::make_shared<ScriptedRewardedAds>();
    ads->SetReady(true);
    GameServices::Current().rewardedAds = ads;
    Create("Ads")->AddComponent<AppLovinManager>();
    // With an ad ready, the refusal that follows can come only from the monument having no ads
    // remaining. The target then stays at (0, 0).
    ASSERT_TRUE(AppLovinManager::IsRewardedAdReady());
    MonumentManager::ReduceWithAds(3, 1);
    EXPECT_EQ(Target(), std::make_pair(0, 0));
    m.StageAdsRemaining = 1;
    MonumentManager::ReduceWithAds(3, 1);
    EXPECT_EQ(Target(), std::make_pair(3, 1));

    // A reward arriving after the stage was claimed moves nothing.
    m.InProgress = false;
    // The ad count was set back to 1, so only the stopped stage can hold this reward back, and the
    // ad must not be used up either.
    const DateTime before = m.BuildCompleteAt;
    MonumentManager::ProcessReduceTimeAd(3, 1);
    EXPECT_EQ(m.BuildCompleteAt, before);
    EXPECT_EQ(m.StageAdsRemaining, 1);
}

TEST_F(MonumentManagerTest, ADueStageIsClaimedOnlyOnlineWithTheBoxOfTheFinishedRow) {
    // Zero minutes make the stage due at once, so being offline is the only thing that keeps the
    // first claim from going through.
    MonumentModel& m = Running(1, 1, 1, 0);
    GoOffline();
    MonumentManager::CheckDoneAndClaimReward(1, 1);
    EXPECT_TRUE(m.InProgress);
    EXPECT_EQ(m.CurrentStage, 1);

    ServerTimeManager::SetServerTime(T0().AddMinutes(1));
    EXPECT_EQ(m.BuildCompleteInString(), "DONE");
    MonumentManager::CheckDoneAndClaimReward(1, 1);
    EXPECT_FALSE(m.InProgress);
    EXPECT_EQ(m.CurrentStage, 2);
    // The box comes from the row of the stage just completed, here stage 2, and not from the one
    // that would be built next.
    EXPECT_EQ(BoxManager::CurrentBoxContent.boxID, "SmallBox");

    // Stage 3 to 4: three hours, the champion box.
    m.CurrentStage = 3;
    ASSERT_NE(m.NextCatalogConfig(), nullptr);
    EXPECT_EQ(m.NextCatalogConfig()->Stage, 4);
    EXPECT_EQ(m.TimeForNextStageM(), 180);
    EXPECT_EQ(m.NextReward().key, "NewChampBox");

    // At the maximum there is no next row, and nothing starts or is claimed.
    m.CurrentStage = 4;
    EXPECT_TRUE(m.IsAtMaxStage());
    EXPECT_EQ(m.NextCatalogConfig(), nullptr);
    // Without a next row the build time falls back to 900 minutes, so this value alone does not
    // show that a stage can still be built.
    EXPECT_EQ(m.TimeForNextStageM(), 900);
    // Forces a running state that a normal start would refuse at this stage, to show that the
    // claim checks the maximum on its own.
    m.InProgress = true;
    MonumentManager::CheckDoneAndClaimReward(1, 1);
    EXPECT_EQ(m.CurrentStage, 4);
}

TEST_F(MonumentManagerTest, GemsFinishOnlyARunningStageTheyStillPayFor) {
    MonumentModel& m = Running(1, 1, 0, 60);
    // 60 minutes are 3600 seconds, which the catalog prices at 40 gems.
    const int price = m.FinishGemCost();
    EXPECT_EQ(price, 40);
    // One gem short must leave both the gems and the completion time untouched.
    GameData::SetGems(price - 1);
    EXPECT_FALSE(MonumentManager::FinishNowWithGems(1, 1));
    EXPECT_EQ(GameData::Gems(), price - 1);
    EXPECT_EQ(m.BuildCompleteAt, T0().AddMinutes(60));

    GameData::SetGems(100);
    EXPECT_TRUE(MonumentManager::FinishNowWithGems(1, 1));
    EXPECT_EQ(GameData::Gems(), 100 - price);
    // Paying sets the completion time to the current server time, which is still T0 here.
    EXPECT_EQ(m.BuildCompleteAt, T0());
    const auto& sent = ReportingEventsManager::Sent;
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back().name, "gems_sink");
    EXPECT_EQ(sent.back().parameters[1].second, "SkipTime");
    EXPECT_EQ(sent.back().parameters[2].second, "SkipTimeMonument");

    // Without a running stage nothing is paid.
    m.InProgress = false;
    EXPECT_FALSE(MonumentManager::FinishNowWithGems(1, 1));
    EXPECT_EQ(GameData::Gems(), 100 - price);
}

TEST_F(MonumentManagerTest, WorldFourBuildsInFifteenHoursWithoutBoxesAndTheFirstMonumentWaitsForQuest1065) {
    // Builds the model directly, so no record of world 4 is needed. With no catalog row it has
    // neither a reward nor a quest requirement.
    MonumentModel m(4, 1);
    EXPECT_EQ(m.MaxStage, 5);
    EXPECT_EQ(m.NextCatalogConfig(), nullptr);
    EXPECT_EQ(m.TimeForNextStageM(), 900);
    EXPECT_FALSE(m.HasNextReward());
    EXPECT_EQ(m.QuestsNeededForUnlock(), 0);

    const MonumentModel& first = M();
    // The quest limit is inclusive: 1064 keeps the first monument locked and 1065 opens it.
    GameData::SetMaxQuestID(1064);
    EXPECT_FALSE(first.EnoughQuestsForMonumentUnlock());
    GameData::SetMaxQuestID(1065);
    EXPECT_TRUE(first.EnoughQuestsForMonumentUnlock());
}

} // namespace
} // namespace vellora
