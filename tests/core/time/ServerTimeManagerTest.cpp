/*
 * Checks the server clock: how it counts between reports, when it is online, when it asks the
 * backend and what a new time sets off. The fixture puts a ServerTimeManager in the scene and a
 * scripted backend in GameServices; the tests then move time by frames and read the clock through
 * static calls. Time comes in through SetServerTime, a backend answer or ProcessSoftIdle. A
 * request takes effect one frame later, so the tests step once between asking and checking.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "core/GameData.h"
#include "core/time/ServerTimeManager.h"
#include "engine/scene/Object.h"
#include "services/PlayFabLogin.h"
#include "shop/AdOfferManager.h"
#include "core/boot/GameServices.h"
#include "support/GameStateTest.h"
#include "support/ScriptedBackendClient.h"

namespace vellora {
namespace {

using engine::DateTime;
using engine::DateTimeKind;

class ServerClock : public test::GameStateTest {
protected:
    void SetUp() override {
        GameStateTest::SetUp();
        Create("ServerTimeManager")->AddComponent<ServerTimeManager>();
        listener = Create("listener");
        GameServices::Current().backend = backend;
    }
    int TimeRequests() const { return backend->Count("GetServerTime"); }

    // Shared with GameServices, so a test can script answers and count calls on the client the
    // game uses. Each test gets a new fixture, so the counts start at zero.
    std::shared_ptr<test::ScriptedBackendClient> backend = std::make_shared<test::ScriptedBackendClient>();

    // A fixed time after 2020, so the clock accepts it as a real report.
    static DateTime Noon() { return DateTime::FromCivil(2024, 5, 2, 12, 0, 0, DateTimeKind::Utc); }

    engine::GameObject* listener = nullptr;
};

// Thirty seconds is well under the 100 s limit, so it is the year alone that keeps the clock
// offline here.
TEST_F(ServerClock, BeforeTheFirstReportItIsYearOnePlusTheCountedSeconds) {
    RunFor(30.0);
    EXPECT_EQ(ServerTimeManager::ServerTime(), DateTime().AddSeconds(30.0));
    EXPECT_FALSE(ServerTimeManager::IsOnline());
}

TEST_F(ServerClock, FreshUpToAHundredSecondsAfterTheLastReport) {
    ServerTimeManager::SetServerTime(Noon());
    EXPECT_TRUE(ServerTimeManager::IsOnline());
    // The limit is inclusive: at exactly 100 s the clock is still online, and the single frame
    // below takes it over.
    RunFor(100.0);
    EXPECT_EQ(ServerTimeManager::ServerTime(), Noon().AddSeconds(100.0));
    EXPECT_TRUE(ServerTimeManager::IsOnline());
    Step();
    EXPECT_FALSE(ServerTimeManager::IsOnline());
    // Fills up the second that Step began: 100 s + one frame + (1 s - one frame) = 101 s. Going
    // offline does not stop the counting.
    RunFor(1.0 - kDt);
    EXPECT_EQ(ServerTimeManager::ServerTime(), Noon().AddSeconds(101.0));
    EXPECT_FALSE(ServerTimeManager::IsOnline());

    // A time from before 2020 is never trusted.
    ServerTimeManager::SetServerTime(DateTime::FromCivil(2019, 12, 31, 23, 59, 59, DateTimeKind::Utc));
    EXPECT_FALSE(ServerTimeManager::IsOnline());
}

TEST_F(ServerClock, AResumeAddsThePauseAndItsRefreshMakesTheClockFreshAgain) {
    PlayFabLogin::LoggedIn = true;
    // One second ahead of the 160 s the clock will reach by itself, so the checks can tell the
    // backend's answer from plain counting.
    backend->serverTime = Noon().AddSeconds(161.0);
    ServerTimeManager::SetServerTime(Noon());
    RunFor(10.0);

    // 10 s played + 150 s paused = 160 s since the report, which is over 100, so the clock is
    // offline until the refresh is answered.
    ServerTimeManager::ProcessSoftIdle(150.0f);
    EXPECT_EQ(ServerTimeManager::ServerTime(), Noon().AddSeconds(160.0));
    EXPECT_FALSE(ServerTimeManager::IsOnline());
    EXPECT_EQ(TimeRequests(), 1);
    Step();
    EXPECT_TRUE(ServerTimeManager::IsOnline());
    EXPECT_GE(ServerTimeManager::ServerTime(), Noon().AddSeconds(161.0));
    // The upper bound leaves room for one frame counted on top of the answer.
    EXPECT_LE(ServerTimeManager::ServerTime(), Noon().AddSeconds(161.0 + kDt));
}

TEST_F(ServerClock, AClockSetBackNeitherRewindsNorFreshensTheServerTime) {
    const float backwards[] = {-86400.0f, -1.0f, -std::numeric_limits<float>::infinity(),
                               std::numeric_limits<float>::quiet_NaN()};
    for (const float idle : backwards) {
        SCOPED_TRACE(idle);
        // A new report at the start of each pass sets both the time and its age back, so no span
        // inherits the state of the one before.
        ServerTimeManager::SetServerTime(Noon());
        RunFor(10.0);
        ServerTimeManager::ProcessSoftIdle(idle);
        EXPECT_EQ(ServerTimeManager::ServerTime(), Noon().AddSeconds(10.0));
        EXPECT_TRUE(ServerTimeManager::IsOnline());

        // Stale after 150 s: a negative span must not bring it back under 100.
        RunFor(140.0);
        // If -86400 were added to the age of 150 s, the clock would look fresh again; the time and
        // the age must both ignore such a span, NaN included.
        ServerTimeManager::ProcessSoftIdle(idle);
        EXPECT_EQ(ServerTimeManager::ServerTime(), Noon().AddSeconds(150.0));
        EXPECT_FALSE(ServerTimeManager::IsOnline());
    }
}

TEST_F(ServerClock, AsksTheBackendEveryTwentySecondsOnlyWhileLoggedIn) {
    backend->serverTime = Noon();
    // Long enough for the timer to fire at 20 s and 40 s + one frame; without a login neither
    // sends a request.
    RunFor(40.0 + kDt);
    EXPECT_EQ(TimeRequests(), 0);

    // The timer started with the clock, one frame in: it fires at 60 s + one frame.
    PlayFabLogin::LoggedIn = true;
    RunFor(20.0 - kDt);
    EXPECT_EQ(TimeRequests(), 0);
    Step();
    EXPECT_EQ(TimeRequests(), 1);
    // The request has just gone out; its answer comes with the next frame.
    EXPECT_FALSE(ServerTimeManager::IsOnline());
    Step();
    EXPECT_LE(ServerTimeManager::ServerTime(), Noon().AddSeconds(kDt));
    EXPECT_TRUE(ServerTimeManager::IsOnline());
    // The clock stands at 60 s + two frames, so this run ends at 80 s + one frame, just when the
    // timer fires again.
    RunFor(20.0 - kDt);
    EXPECT_EQ(TimeRequests(), 2);

    PlayFabLogin::LoggedIn = false;
    // A direct refresh needs the login as well, and so do the three timer firings in the next 60
    // s.
    ServerTimeManager::RefreshTime();
    RunFor(60.0);
    EXPECT_EQ(TimeRequests(), 2);
}

TEST_F(ServerClock, OnlyNotAuthenticatedLosesTheLoginAndStartsANewOne) {
    struct Case {
        int error;
        bool loginLost;
    };
    const Case cases[] = {{1074, true}, {1123, false}, {1001, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        PlayFabLogin::LoggedIn = true;
        PlayFabLogin::GooglePlayGamesAuthenticated = true;
        // All three cases carry the same HTTP status 401, so the status cannot decide; only the
        // error code 1074 costs the login.
        backend->FailAlways("GetServerTime", test::ScriptedBackendClient::Http(401, c.error));
        ServerTimeManager::SetServerTime(Noon());
        // The count runs on through the whole test, so each pass compares with its own starting
        // value.
        const int attempts = backend->Count("LoginWith");

        ServerTimeManager::RefreshTime();
        Step();
        // The error brings no time: the clock keeps counting.
        EXPECT_EQ(ServerTimeManager::ServerTime(), Noon().AddSeconds(kDt));
        // This flag is cleared for every one of the three codes, even where the login is kept.
        EXPECT_FALSE(PlayFabLogin::GooglePlayGamesAuthenticated);
        EXPECT_EQ(PlayFabLogin::LoggedIn, !c.loginLost);
        // A quarter of a second is enough for the new login to be sent and answered, so LoggedIn
        // is true again in each case.
        RunFor(0.25);
        EXPECT_EQ(backend->Count("LoginWith"), attempts + (c.loginLost ? 1 : 0));
        EXPECT_TRUE(PlayFabLogin::LoggedIn);
        RunFor(1.0);
    }
}

TEST_F(ServerClock, ANewTimeRunsTheHandlersBeforeItsEvent) {
    engine::GameObject* offers = Create("AdOfferManager");
    offers->AddComponent<AdOfferManager>();
    StorePersistModel::AdOfferModel& offer = data().StorePersist.AdOffer;
    std::vector<std::string> seen;
    // The event comes last, so the listener sees what the handlers left: each entry holds the
    // token count at that moment, and whether the clock was online.
    ServerTimeManager::OnServerTimeUpdatedEvent.Add(listener, [&] {
        seen.push_back(std::to_string(offer.TokenAdsAvailable) + (ServerTimeManager::IsOnline() ? " online" : ""));
    });

    offer.TokenAdsAvailable = 0;
    ServerTimeManager::SetServerTime(Noon());
    EXPECT_EQ(offer.UtcLastCycleReset, Noon().Date());

    // Without a backend time every handler leaves its state alone; the event still comes.
    offer.TokenAdsAvailable = 0;
    // A reset day long past would make a reset due, so the count staying at 0 shows that the
    // handler did not act on the year-one time.
    offer.UtcLastCycleReset = DateTime::FromCivil(2021, 1, 1);
    ServerTimeManager::SetServerTime(DateTime());

    // Without the ad-offer manager its counters wait.
    engine::Object::Destroy(offers);
    Step();
    // A new day would bring the tokens back to 3 if the manager were still there; the last entry
    // stays at 0 although the clock is online.
    ServerTimeManager::SetServerTime(Noon().AddDays(1.0));
    EXPECT_EQ(seen, (std::vector<std::string>{"3 online", "0", "0 online"}));
}

} // namespace
} // namespace vellora
