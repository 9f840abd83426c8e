/*
 * Checks what ReportingEventsManager passes on for a game report: an entry in its own Sent list,
 * an attribution event, an analytics event or a counter in the save's Statistics. A test puts its
 * recording double in place before it makes the reports, because a double keeps just what arrives
 * once it is installed. Attribution also needs an AppsFlyerHelper component in the scene. Some
 * reports go out once, so what a call does depends on the calls before it in the same test.
 */
#include <gtest/gtest.h>

#include "core/save/DataLoader.h"
#include "core/GameData.h"
#include "core/boot/GameServices.h"
#include "services/AppsFlyerHelper.h"
#include "services/ReportingEventsManager.h"
#include "services/analytics/RecordingAnalytics.h"
#include "support/GameStateTest.h"
#include "support/RecordingAttribution.h"

namespace vellora {
namespace {

class ReportingTest : public test::GameStateTest {};

TEST_F(ReportingTest, WorldStartedOnceForANewWorld) {
    Create("Reporter")->AddComponent<AppsFlyerHelper>();
    const auto attribution = test::RecordingAttribution::Install();
    // A value other than zero is set first, so the zero expected below shows that starting the
    // world resets it.
    GameData::SetCredibility(9);
    ReportingEventsManager::ReportWorldStarted(1);
    ReportingEventsManager::ReportWorldStarted(1);
    EXPECT_EQ(GameData::Credibility(), 0);
    ASSERT_EQ(ReportingEventsManager::Sent.size(), 1u);
    EXPECT_EQ(ReportingEventsManager::Sent[0].name, "WorldStarted:World1");
    EXPECT_EQ(attribution->Names(), std::vector<std::string>{"tutorial"});
    EXPECT_EQ(attribution->Parameter("tutorial", "step_name"), "world1_unlocked");
    EXPECT_EQ(loader->gameData.Statistics.MaxWorldStartReport, 1);

    // A world the record lacks, and a world already earning, are not new.
    ReportingEventsManager::ReportWorldStarted(7);
    loader->gameData.Worlds.at(2).TotalWorldCoins += 1000.0;
    ReportingEventsManager::ReportWorldStarted(2);
    EXPECT_EQ(ReportingEventsManager::Sent.size(), 1u);
    EXPECT_EQ(attribution->events.size(), 1u);
}

TEST_F(ReportingTest, UnlockReportsNeedTheReporter) {
    const auto attribution = test::RecordingAttribution::Install();
    // With no AppsFlyerHelper in the scene the report is dropped, not kept for later: the delivery
    // unlock has to be reported again below to appear.
    ReportingEventsManager::ReportBuildingUnlocked(StationType::Delivery, 1, 2);
    EXPECT_TRUE(attribution->events.empty());
    Create("Reporter")->AddComponent<AppsFlyerHelper>();
    ReportingEventsManager::ReportBuildingUnlocked(StationType::Delivery, 1, 2);
    ReportingEventsManager::ReportBuildingUnlocked(StationType::Factory, 3, 0);
    // A carrier unlock yields no entry, so four reports give three. The factory unlock leaves its
    // second index out of the name, while the delivery one keeps both: 1 and 2 become
    // delivery_1_2_unlock.
    ReportingEventsManager::ReportBuildingUnlocked(StationType::Carrier, 1, 0);
    ReportingEventsManager::ReportFactoryExpand(2, 3);
    std::vector<std::string> progress;
    for (const auto& e : attribution->events)
        if (e.name == "progress") progress.push_back(e.parameters.at(0).second + " " + e.parameters.at(1).second);
    EXPECT_EQ(progress,
              (std::vector<std::string>{"delivery_1_2_unlock 0", "factory_3_unlock 0", "factory_2_expand 3"}));
    EXPECT_EQ(attribution->Count("progress_simple"), 3);
}

TEST_F(ReportingTest, PlayMinutesFromTwoToSixtyOnce) {
    auto* reporter = Create("Reporter")->AddComponent<AppsFlyerHelper>();
    const auto attribution = test::RecordingAttribution::Install();
    StatisticsModel& stats = loader->gameData.Statistics;
    auto minutesSent = [&attribution] {
        std::vector<std::string> out;
        for (const auto& e : attribution->events)
            if (e.name == "timer") out.push_back(e.parameters.at(0).second);
        return out;
    };
    for (double minutes : {1.0, 2.0, 2.5, 3.0, 59.9, 60.0, 75.0}) {
        // Screen time is in hours, hence the division by 60. The tiny surplus, 3.6 microseconds,
        // keeps a whole minute such as 3.0 from landing just below itself and being cut to 2.
        stats.ScreenTimeH = Decimal::FromDouble(minutes / 60.0 + 1e-9);
        reporter->ReportTimer();
    }
    // 1.0 is under the lower bound, 2.5 is cut to the 2 already sent, and 75 is past the upper
    // bound. The jump from 3 to 59.9 sends 59 alone; the minutes between are not made up.
    EXPECT_EQ(minutesSent(), (std::vector<std::string>{"2", "3", "59", "60"}));
    EXPECT_EQ(stats.ReportedPlayMinute, 60);
}

TEST_F(ReportingTest, DesignResourceAndRewardedAdReportsReachTheAnalyticsService) {
    auto analytics = std::make_shared<RecordingAnalytics>();
    GameServices::Current().analytics = analytics;
    using Resource = ReportingEventsManager::Resource;
    using Action = IAnalytics::AdAction;
    ReportingEventsManager::ReportFreeBox();
    Resource::ReportGemsAdded(12.5f, Resource::GemsSourceTypes::Boxes, "SmallBox");
    Resource::ReportPurchaseWithTokens(40.0f, Resource::TokensSinkTypes::ChampionUpgrade, "7");
    // These four actions leave no event at all, even with a placement and a duration; the list
    // below holds only the two rewards.
    for (Action action : {Action::Request, Action::Clicked, Action::Show, Action::FailedShow})
        ReportingEventsManager::ReportAd(action, "WelcomeBack", 3);
    // A duration of 0 leaves the duration key out of the event, while the 4 on the next call is
    // kept.
    ReportingEventsManager::ReportAd(Action::RewardReceived, "WelcomeBack", 0);
    ReportingEventsManager::ReportAd(Action::RewardReceived, "OfferGems", 4);

    using Json = RecordingAnalytics::Json;
    EXPECT_EQ(analytics->events, (std::vector<Json>{
                                     {{"kind", "design"}, {"eventId", "FreeBox"}},
                                     {{"kind", "resource"},
                                      {"flow", "Source"},
                                      {"currency", "Gems"},
                                      {"amount", 12.5f},
                                      {"itemType", "Boxes"},
                                      {"itemId", "SmallBox"}},
                                     {{"kind", "resource"},
                                      {"flow", "Sink"},
                                      {"currency", "Tokens"},
                                      {"amount", 40.0f},
                                      {"itemType", "ChampionUpgrade"},
                                      {"itemId", "7"}},
                                     {{"kind", "ad"},
                                      {"action", "RewardReceived"},
                                      {"adType", "RewardedVideo"},
                                      {"network", ReportingEventsManager::AdNetworkName},
                                      {"placement", "WelcomeBack"}},
                                     {{"kind", "ad"},
                                      {"action", "RewardReceived"},
                                      {"adType", "RewardedVideo"},
                                      {"network", ReportingEventsManager::AdNetworkName},
                                      {"placement", "OfferGems"},
                                      {"duration", 4}},
                                 }));
    EXPECT_EQ(loader->gameData.Statistics.AdWatchCounter, 2);
}

} // namespace
} // namespace vellora
