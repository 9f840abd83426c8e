#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Decimal.h"
#include "core/GameData.h"
#include "core/boot/GameScenes.h"
#include "core/boot/GameServices.h"
#include "core/boot/InitGame.h"
#include "core/time/ServerTimeManager.h"
#include "core/time/TimeReduceHelper.h"
#include "core/economy/WelcomeBackWindow.h"
#include "engine/scene/SceneManager.h"
#include "presentation/daylight/DaylightManager.h"
#include "production/boosts/BoostCatalog.h"
#include "production/boosts/BoostManager.h"
#include "services/AppsFlyerHelper.h"
#include "services/PlayFabHelper.h"
#include "support/ScriptedBackendClient.h"
#include "services/PlayFabLogin.h"
#include "services/PlayFabUserData.h"
#include "services/ReportingEventsManager.h"
#include "support/EngineTest.h"
#include "support/GameStateTest.h"
#include "support/RecordingAttribution.h"

namespace vellora {
namespace {

using engine::DateTime;
using engine::DateTimeKind;

double ScreenSeconds() { return GameData::Data().Statistics.ScreenTimeH.ToDouble() * 3600.0; }

int TimerEventsSent() { return test::RecordingAttribution::Installed().Count("timer"); }

class LocalTick : public test::GameStateTest {
protected:
    void SetUp() override {
        GameStateTest::SetUp();
        listener = Create("listener");
        TimeReduceHelper::OnLocalTimeUpdatedEvent.Add(listener, [this] { ++ticks; });
    }
    void StartTick() { Create("TimeReduceHelper")->AddComponent<TimeReduceHelper>(); }

    engine::GameObject* listener = nullptr;
    int ticks = 0;
};

TEST_F(LocalTick, HandsOutTheTimeThatPassedNotAFixedHalfSecond) {
    BoostModel& boost =
        GameData::Boosts().emplace_back(std::string(BoostCatalog::ID::DoubleAd), GameData::CurrentWorldID(), 100.0f);
    StartTick();
    // The tick starts one frame in, so the first one has collected 33 frames.
    RunFor(0.5);
    EXPECT_EQ(ticks, 0);
    Step();
    EXPECT_EQ(ticks, 1);
    EXPECT_FLOAT_EQ(boost.TimeRemainingS, 100.0f - 33.0f * kDt);

    // A slow frame of 2 s: the next tick hands out those 2 s and what came before.
    Step(16);
    engine().Step(2.0f);
    EXPECT_EQ(ticks, 2);
    EXPECT_FLOAT_EQ(boost.TimeRemainingS, 100.0f - 49.0f * kDt - 2.0f);
    EXPECT_NEAR(ScreenSeconds(), 49.0 * kDt + 2.0, 1e-9);

    // Then every 0.5 s on the old phase: the last of ten more at 7.5 s + one frame.
    RunFor(5.0);
    EXPECT_EQ(ticks, 12);
    EXPECT_FLOAT_EQ(boost.TimeRemainingS, 100.0f - 7.5f - kDt);
}

TEST_F(LocalTick, ScreenTimeCountsTheWholePlayMinutesForAttribution) {
    Create("AppsFlyerHelper")->AddComponent<AppsFlyerHelper>();
    test::RecordingAttribution::Install();
    StartTick();
    // Ticks at 0.5 s + one frame, then every 0.5 s: the last before 120 s counted 119.5 s + one frame.
    RunFor(120.0);
    EXPECT_NEAR(ScreenSeconds(), 119.5 + kDt, 1e-9);
    EXPECT_EQ(TimerEventsSent(), 0);
    Step();
    EXPECT_EQ(TimerEventsSent(), 1);
    EXPECT_EQ(GameData::Data().Statistics.ReportedPlayMinute, 2);
    RunFor(60.0 - kDt);
    EXPECT_EQ(TimerEventsSent(), 1);
    Step();
    EXPECT_EQ(GameData::Data().Statistics.ReportedPlayMinute, 3);
    EXPECT_EQ(TimerEventsSent(), 2);
}

TEST_F(LocalTick, TheCloudCopyIsSentOnATickOnceItsTimeHasComeAndTheServerTimeIsFresh) {
    const DateTime noon = DateTime::FromCivil(2024, 5, 2, 12, 0, 0, DateTimeKind::Utc);
    clock().Set(noon);
    auto backend = std::make_shared<test::ScriptedBackendClient>();
    GameServices::Current().backend = backend;
    PlayFabLogin::LoggedIn = true;
    Create("PlayFabHelper")->AddComponent<PlayFabHelper>();
    StartTick();
    ServerTimeManager::SetServerTime(noon);
    PlayFabUserData::NextUserDataUpdate = noon.AddSeconds(35.0);
    RunFor(1.0);
    EXPECT_EQ(backend->Count("ExecuteCloudScript updateUserData"), 0);

    // The request is stamped with the server time; the answer sets the next one.
    ServerTimeManager::SetServerTime(noon.AddSeconds(36.0));
    RunFor(0.5);
    ASSERT_EQ(backend->Count("ExecuteCloudScript updateUserData"), 1);
    const DateTime requested = PlayFabUserData::LastUserDataTriggeredDate;
    EXPECT_NEAR((requested - noon.AddSeconds(36.0)).TotalSeconds(), 0.25, 0.26);
    EXPECT_EQ(PlayFabUserData::NextUserDataUpdate, PlayFabUserData::LastUserDataUpdatedDate().AddSeconds(300.0));

    // Due again (as after a failed upload), but within 60 s of the last request: it waits.
    PlayFabUserData::NextUserDataUpdate = noon;
    ServerTimeManager::SetServerTime(noon.AddSeconds(60.0));
    RunFor(0.5);
    EXPECT_EQ(backend->Count("ExecuteCloudScript updateUserData"), 1);
    // A stale server time sends nothing either (no backend answers its refresh here).
    backend->FailAlways("GetServerTime", test::ScriptedBackendClient::Http(500, 0));
    ServerTimeManager::ProcessSoftIdle(200.0f);
    RunFor(0.5);
    EXPECT_EQ(backend->Count("ExecuteCloudScript updateUserData"), 1);
    ServerTimeManager::SetServerTime(noon.AddSeconds(261.0));
    RunFor(0.5);
    EXPECT_EQ(backend->Count("ExecuteCloudScript updateUserData"), 2);
}

class TickInTheGame : public test::EngineTest {};

TEST_F(TickInTheGame, ConsumersRunInOrderThenTheEventThenTheAttributionMinute) {
    test::RecordingAttribution::Install();
    GameScenes::Register();
    engine::SceneManager::LoadScene(GameScenes::Boot);
    Step();
    ASSERT_TRUE(ServerTimeManager::instance);
    EXPECT_EQ(ServerTimeManager::instance->gameObject()->scene()->buildIndex(), GameScenes::Boot);
    EXPECT_TRUE(PlayFabHelper::instance);
    EXPECT_FALSE(TimeReduceHelper::instance);
    ASSERT_TRUE(StepUntil([] { return InitGame::instance->MainSceneLoaded; }));
    ASSERT_TRUE(TimeReduceHelper::instance);
    EXPECT_EQ(TimeReduceHelper::instance->gameObject()->scene()->buildIndex(), GameScenes::Main);
    // The new player's welcome holds the day clock until it is closed.
    ASSERT_TRUE(WelcomeBackWindow::instance && WelcomeBackWindow::instance->IsOpen());
    WelcomeBackWindow::instance->BaseClose();

    // Wait for a tick, so that the next one hands out exactly 0.5 s.
    std::vector<std::string> journal;
    engine::GameObject* listener = Create("listener");
    TimeReduceHelper::OnLocalTimeUpdatedEvent.Add(listener, [&journal] { journal.push_back("tick"); });
    ASSERT_TRUE(StepUntil([&journal] { return !journal.empty(); }));
    journal.clear();

    // Each consumer shows itself by an event: the boost runs out, night turns
    // to the held day; each entry notes whether screen time has grown yet and
    // whether the attribution minute went out yet.
    GameData::SetGameTimeM(100.0f);
    DaylightManager::UpdateDaylight();
    ASSERT_EQ(DaylightManager::CurrentDaylight, DaylightManager::DaylightMode::Night);
    StatisticsModel& stats = GameData::Data().Statistics;
    stats.ScreenTimeH = Decimal::FromInt(1);
    stats.ReportedPlayMinute = 59;
    const int timersBefore = TimerEventsSent();
    auto note = [&journal, &stats, timersBefore](const char* what) {
        journal.push_back(std::string(what) + (stats.ScreenTimeH > Decimal::FromInt(1) ? " counted" : "") +
                          (TimerEventsSent() > timersBefore ? " reported" : ""));
    };
    BoostManager::OnTemporaryBoostEndedEvent.Add(listener, [note] { note("boosts"); });
    DaylightManager::OnDaylightChangedEvent.Add(listener, [note] { note("daylight"); });
    TimeReduceHelper::OnLocalTimeUpdatedEvent.RemoveAll(listener);
    TimeReduceHelper::OnLocalTimeUpdatedEvent.Add(listener, [note] { note("tick"); });
    GameData::Boosts().emplace_back(std::string(BoostCatalog::ID::BottleneckCarriers), GameData::CurrentWorldID(),
                                    0.5f);

    RunFor(0.5);
    EXPECT_EQ(journal, (std::vector<std::string>{"boosts", "daylight", "tick counted"}));
    EXPECT_EQ(DaylightManager::CurrentDaylight, DaylightManager::DaylightMode::Day);
    EXPECT_EQ(TimerEventsSent(), timersBefore + 1);
    EXPECT_EQ(stats.ReportedPlayMinute, 60);
}

} // namespace
} // namespace vellora
