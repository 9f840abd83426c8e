/*
 * Checks which attribution and crash-reporting events go out for game progress, rewarded ads,
 * currency changes, the tutorial, quests and battles. The fixture adds one reporter component and
 * replaces both outside services with recorders. Some tests call the reporter directly, others go
 * through the static ReportingEventsManager and so also cover the path from there to the reporter.
 * The recorders keep events in sending order, so most checks compare whole lists, where an extra,
 * missing or swapped event fails. Counts, balances and dates come from the shared game data, which
 * a test has to set before it reports.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameData.h"
#include "services/AppsFlyerHelper.h"
#include "services/ReportingEventsManager.h"
#include "support/GameStateTest.h"
#include "support/RecordingAttribution.h"
#include "support/RecordingCrashReporting.h"

namespace vellora {
namespace {

using Parameters = IAttribution::Parameters;

class AppsFlyerHelperTest : public test::GameStateTest {
protected:
    void SetUp() override {
        GameStateTest::SetUp();
        reporter = Create("AppsFlyerHelper")->AddComponent<AppsFlyerHelper>();
        // The fixture keeps its own pointer to the same recorder, so a test can read or clear what
        // the reporter sent through the service.
        GameServices::Current().crashReporting = crash;
        attribution = test::RecordingAttribution::Install();
    }

    // Null until SetUp has added the component, so it is usable in test bodies only.
    AppsFlyerHelper* reporter = nullptr;
    std::shared_ptr<test::RecordingAttribution> attribution;
    std::shared_ptr<test::RecordingCrashReporting> crash = std::make_shared<test::RecordingCrashReporting>();
};

// Each report sends the stored count and then raises it by one: from 7, the first sends "7", the
// second "8", and 9 is left at the end.
TEST_F(AppsFlyerHelperTest, ProgressSendsTheCountThenCountsOn) {
    data().Statistics.Progress = 7;
    data().Statistics.SessionID = 3;
    reporter->ReportProgress("factory_1_unlock", 0);
    reporter->ReportProgress("factory_1_expand", 2);
    // Read from the game data instead of written as a fixed number, so the expectation holds
    // whichever world the base fixture starts in.
    const std::string level = std::to_string(GameData::CurrentWorldID());
    // Both the events and the parameters inside each event are compared in order. A report gives a
    // pair, progress_simple with the count and then progress with the details.
    EXPECT_EQ(attribution->events,
              (std::vector<test::RecordingAttribution::Event>{
                  {"progress_simple", {{"progress", "7"}}},
                  {"progress",
                   {{"progress_type", "factory_1_unlock"}, {"level_sub", "0"}, {"level", level}, {"session_id", "3"}}},
                  {"progress_simple", {{"progress", "8"}}},
                  {"progress",
                   {{"progress_type", "factory_1_expand"}, {"level_sub", "2"}, {"level", level}, {"session_id", "3"}}},
              }));
    EXPECT_EQ(data().Statistics.Progress, 9);
}

TEST_F(AppsFlyerHelperTest, AdCountMilestonesWithTheFirstDayPairs) {
    // The two name lists hold just what follows rv_finish. Spellings differ between the services:
    // the first-day name is "rv_10_d0" for attribution but "RV10_d0", without the first
    // underscore, for the app events.
    struct Case {
        int count;
        double daysPlayed;
        std::vector<std::string> attribution;
        std::vector<std::string> app;
    };
    // The first-day pair depends on count and age together: 10 ads after 0.5 days add rv_10_d0, 10
    // ads after 2.0 days do not. The 20-ad row at exactly 1.0 day still has it, so that limit is
    // inclusive. Counts of 5 and 30 have no pair even on day 0.1, and 25 is no milestone at all.
    const Case cases[] = {
        {4, 0.1, {}, {}},
        {5, 0.1, {"rv_5"}, {"RV_5"}},
        {10, 0.5, {"rv_10", "rv_10_d0"}, {"RV_10", "RV10_d0"}},
        {10, 2.0, {"rv_10"}, {"RV_10"}},
        {20, 1.0, {"rv_20", "rv_20_d0"}, {"RV_20", "RV20_d0"}},
        {25, 0.1, {}, {}},
        {30, 0.1, {"rv_30"}, {"RV_30"}},
        {40, 9.0, {"rv_40"}, {"RV_40"}},
        {50, 0.1, {"rv_50"}, {"RV_50"}},
        {60, 0.1, {"rv_60"}, {"RV_60"}},
        {61, 0.1, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + " ads, day " + std::to_string(c.daysPlayed));
        // Both recorders go on growing, so without clearing them a row would also see the events
        // of the rows before it.
        attribution->events.clear();
        crash->events.clear();
        data().Statistics.AdWatchCounter = c.count;
        // Age is set by moving the start back from the test clock: 0.5 days puts it 43200 s in the
        // past.
        data().GameStartedTimeStamp = clock().UtcNow().AddSeconds(-c.daysPlayed * 86400.0);
        reporter->ReportRewardedVideoFinish("OfferGems");
        std::vector<std::string> expected = {"rv_finish"};
        expected.insert(expected.end(), c.attribution.begin(), c.attribution.end());
        EXPECT_EQ(attribution->Names(), expected);
        std::vector<std::string> app = {"rv_finish"};
        app.insert(app.end(), c.app.begin(), c.app.end());
        EXPECT_EQ(crash->events, app);
        // Index 0 is rv_finish, whose parameters are not compared here. For a count such as 4 the
        // loop has nothing to visit.
        for (size_t i = 1; i < attribution->events.size(); ++i)
            EXPECT_EQ(attribution->events[i].parameters, (Parameters{{"", ""}}));
    }
}

// The balance is already the new one when a report is made, and the sent amount is the old one.
// For tokens, 15 now less the 5 added gives "10"; for gems, 70 now plus the 30 spent gives "100".
TEST_F(AppsFlyerHelperTest, CurrencyReportsCarryTheBalanceBeforeTheChange) {
    GameData::SetGems(100);
    GameData::SetGems(70);
    // The fraction shows that values are cut and not rounded: 30.9 is sent as "30".
    ReportingEventsManager::Resource::ReportPurchaseWithGems(30.9f, "ShopOffer", "Box");
    GameData::SetTokens(15);
    ReportingEventsManager::Resource::ReportTokensAdded(5.0f, "Battle", "B1");
    // An ASSERT, because the checks below index into the list. It also shows that setting a
    // balance sends no attribution event by itself.
    ASSERT_EQ(attribution->Names(), (std::vector<std::string>{"spendhard", "gethard"}));
    const std::string session = std::to_string(data().Statistics.SessionID);
    const std::string progress = std::to_string(data().Statistics.Progress);
    EXPECT_EQ(attribution->events[0].parameters, (Parameters{{"placement", "ShopOffer"},
                                                             {"item", "Box"},
                                                             {"value", "30"},
                                                             {"amount", "100"},
                                                             {"currency", "Gems"},
                                                             {"progress", progress},
                                                             {"session_id", session}}));
    EXPECT_EQ(attribution->Parameter("gethard", "amount"), "10");
    EXPECT_EQ(attribution->Parameter("gethard", "currency"), "Tokens");
}

// Step 14 sends its own event and then tutorial_finish; step 15 sends just its own, so the finish
// belongs to step 14 and not to every later step.
TEST_F(AppsFlyerHelperTest, TheLastTutorialStepFinishesTheTutorial) {
    reporter->ReportTutorialStep(14);
    reporter->ReportTutorialStep(15);
    EXPECT_EQ(attribution->Names(), (std::vector<std::string>{"tutorial", "tutorial_finish", "tutorial"}));
    // Parameters are an ordered list of pairs, so the step's name is reached by position, as the
    // second pair.
    EXPECT_EQ(attribution->events[0].parameters.at(1).second, "factory1_unlocked");
    EXPECT_EQ(attribution->events[2].parameters.at(1).second, "") << "no name outside 1 to 14";
}

// The calls enter through ReportingEventsManager, so the reporter has to pick them up from there.
// Indices 3, 4 and 6 used below are the quest's finish, the won battle and the lost battle; the
// tutorial events at 2 and 5 shift them.
TEST_F(AppsFlyerHelperTest, AdStartAndQuestAndBattleWordsAsTheGameReportsThem) {
    ReportingEventsManager::ReportAd(IAnalytics::AdAction::Request, "DoubleIncome", 0);
    ReportingEventsManager::ReportQuestStarted(1001);
    ReportingEventsManager::ReportQuestCompleted(1001, {}, false);
    ReportingEventsManager::ReportBattleWon(1);
    ReportingEventsManager::ReportBattleLost(2);
    EXPECT_EQ(attribution->Names(),
              (std::vector<std::string>{"rv_start", "progress_quest", "tutorial", "progress_quest", "progress_battle",
                                        "tutorial", "progress_battle"}));
    EXPECT_EQ(attribution->Parameter("rv_start", "delay"), "0");
    EXPECT_EQ(attribution->events[3].parameters.at(1).second, "finish");
    EXPECT_EQ(attribution->events[4].parameters.at(1).second, "win");
    EXPECT_EQ(attribution->events[6].parameters.at(1).second, "lose");
    EXPECT_EQ(AppsFlyerHelper::DoubleText(2.25), "2.25");
}

} // namespace
} // namespace vellora
