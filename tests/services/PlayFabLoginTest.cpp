/*
 * Checks the login from the games-account sign-in to the backend, including the device login it
 * falls back on, the later account link and the timed relogins. A scripted backend, sign-in and
 * advertising service return prepared answers and log each request, and the tests compare those
 * logs with the static state of PlayFabLogin. A login that works stores the ID, runs the data
 * comparison, raises its event and fetches the news. One that fails is counted, and the count sets
 * the wait before the next try. Answers have to be scripted before Login is called, as sign-in
 * starts within that call.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/boot/GameServices.h"
#include "core/boot/LoadingScreenManager.h"
#include "core/device/PlayerPrefs.h"
#include "core/time/ServerTimeManager.h"
#include "services/PlayFabHelper.h"
#include "services/PlayFabLogin.h"
#include "services/PlayFabUserData.h"
#include "support/GameStateTest.h"
#include "support/ScriptedAdvertisingId.h"
#include "support/ScriptedBackendClient.h"
#include "support/ScriptedGamesSignIn.h"

namespace vellora {
namespace {

using Status = IGamesSignIn::Status;
using Target = PlayFabLogin::LoginTarget;
using test::ScriptedBackendClient;

class PlayFabLoginTest : public test::GameStateTest {
protected:
    void SetUp() override {
        GameStateTest::SetUp();
        Create("PlayFabHelper")->AddComponent<PlayFabHelper>();
        GameServices::Current().backend = backend;
        GameServices::Current().gamesSignIn = signIn;
        GameServices::Current().advertisingId = advertising;
        // Gives the helper component a first frame before any test logs in.
        Step();
    }

    // The backend's requests, without the focus-time switch and the news.
    std::vector<std::string> Requests() const {
        std::vector<std::string> lines;
        for (const std::string& line : backend->log)
            if (line.rfind("SetFocusTimeCollection", 0) != 0 && line != "GetTitleNews") lines.push_back(line);
        return lines;
    }
    // Built from the platform's own device ID, so the expected line follows whatever the test
    // platform returns.
    std::string DeviceLogin() { return "LoginWithAndroidDeviceId " + platform().deviceId(); }

    std::shared_ptr<ScriptedBackendClient> backend = std::make_shared<ScriptedBackendClient>();
    std::shared_ptr<test::ScriptedGamesSignIn> signIn = std::make_shared<test::ScriptedGamesSignIn>();
    std::shared_ptr<test::ScriptedAdvertisingId> advertising = std::make_shared<test::ScriptedAdvertisingId>();
};

// Every sign-in result against every answer of the games-account login.
TEST_F(PlayFabLoginTest, SignInResultsByBackendAnswersGivePathFailuresAndTarget) {
    // The statuses are answered one after the other. A network error is tried again up to three
    // attempts in all, so success on the third still counts as signed in, while a third error ends
    // in the device login. A cancelled sign-in is not tried again.
    struct SignIn {
        const char* name;
        std::vector<Status> statuses;
        bool signedIn;
    };
    const SignIn signIns[] = {
        {"success", {Status::Success}, true},
        {"one network error", {Status::NetworkError, Status::Success}, true},
        {"two network errors", {Status::NetworkError, Status::NetworkError, Status::Success}, true},
        {"three network errors", {Status::NetworkError, Status::NetworkError, Status::NetworkError}, false},
        {"cancelled", {Status::Canceled}, false},
    };
    enum class Answer { Success, NoAccount, Other400, Server500 };
    const Answer answers[] = {Answer::Success, Answer::NoAccount, Answer::Other400, Answer::Server500};
    for (const SignIn& s : signIns) {
        for (const Answer answer : answers) {
            SCOPED_TRACE(std::string(s.name) + " / answer " + std::to_string(static_cast<int>(answer)));
            // The login state is static, so each of the 20 combinations starts from a fresh
            // fixture. The scripts are replaced between TearDown and SetUp because SetUp is what
            // hands them to the game services. The framework's own TearDown then closes the last
            // round.
            TearDown();
            backend = std::make_shared<ScriptedBackendClient>();
            signIn = std::make_shared<test::ScriptedGamesSignIn>();
            SetUp();
            signIn->statuses.assign(s.statuses.begin(), s.statuses.end());
            // These answers matter only when sign-in worked, since otherwise no games-account
            // login is sent. Fail applies to one request, FailAlways to all of them, so that for
            // Other400 the relogin checked at the end fails too.
            if (answer == Answer::NoAccount)
                backend->Fail("LoginWithServerAuthCode",
                              ScriptedBackendClient::Http(400, IBackendClient::AccountNotFound));
            if (answer == Answer::Other400)
                backend->FailAlways("LoginWithServerAuthCode", ScriptedBackendClient::Http(400, 1002));
            if (answer == Answer::Server500)
                backend->Fail("LoginWithServerAuthCode", ScriptedBackendClient::Http(500, 0));

            PlayFabLogin::Login(false);
            // Long enough for a full login, yet shorter than the 0.75 s before a first relogin, so
            // just one attempt is in the log.
            RunFor(0.5);

            // As many sign-in calls as scripted statuses: none is left over and there is no extra
            // try after the last.
            EXPECT_EQ(std::count_if(signIn->log.begin(), signIn->log.end(),
                                    [](const std::string& line) { return line.rfind("Authenticate", 0) == 0; }),
                      static_cast<long>(s.statuses.size()));
            EXPECT_EQ(signIn->log.front(), "Authenticate 2") << "an automatic login may prompt once";
            std::vector<std::string> expected;
            int failures = 0;
            Target target = Target::Android_DeviceID;
            if (!s.signedIn) {
                expected = {DeviceLogin(), "ExecuteCloudScript initialDataComparison"};
            } else if (answer == Answer::Success) {
                expected = {"LoginWithServerAuthCode signin-code", "ExecuteCloudScript initialDataComparison"};
                target = Target::GooglePlayGames;
            } else if (answer == Answer::Other400) {
                // Counted, and retried as a games-account login with a fresh code.
                expected = {"LoginWithServerAuthCode signin-code"};
                // This is the one case that counts as a failure. A missing account and a server
                // error move on to the device login within the same attempt, so they leave the
                // count at 0.
                failures = 1;
                target = Target::GooglePlayGames;
            } else {
                // The device login, then the link with a fresh code.
                expected = {"LoginWithServerAuthCode signin-code", DeviceLogin(),
                            "ExecuteCloudScript initialDataComparison", "LinkServerAuthCode fresh-1"};
            }
            EXPECT_EQ(Requests(), expected);
            EXPECT_FALSE(logs().Contains("signin-code")) << "the auth code never goes to the log";
            EXPECT_EQ(PlayFabLogin::failedLoginAttempts, failures);
            EXPECT_EQ(PlayFabLogin::currentLoginTarget, target);
            EXPECT_EQ(PlayFabLogin::LoggedIn, failures == 0);
            // True for a direct games-account login and also after the device login, because the
            // link that follows it succeeded.
            EXPECT_EQ(PlayFabLogin::GooglePlayGamesLinkedToPlayFab, s.signedIn && failures == 0);
            if (failures == 1) {
                // About 1.25 s after the start the relogin due at 0.75 s has run. It fails again,
                // but the next wait is 1.5 s, so its request is still the last one.
                RunFor(0.75);
                EXPECT_EQ(backend->log.back(), "LoginWithServerAuthCode fresh-1") << "relogin after 0.75 s";
            }
        }
    }
}

TEST_F(PlayFabLoginTest, ReloginDelayGrowsByThreeQuartersOfASecondUpToThirty) {
    // The delay is 0.75 s times the number of failures: 4 give 3 s and 40 give exactly 30 s. 41
    // would give 30.75 s and is held at 30.
    const std::pair<int, float> cases[] = {{1, 0.75f}, {4, 3.0f}, {40, 30.0f}, {41, 30.0f}};
    for (const auto& [failures, delay] : cases) EXPECT_FLOAT_EQ(PlayFabLogin::ReloginDelaySeconds(failures), delay);

    // In the game: the first relogin 0.75 s after the first failure.
    signIn->statuses = {Status::Canceled};
    backend->FailAlways("LoginWithAndroidDeviceId", ScriptedBackendClient::Http(0, IBackendClient::ServiceUnavailable));
    PlayFabLogin::Login(false);
    Step(2);
    EXPECT_EQ(backend->Count("LoginWith"), 1);
    // Stops just short of the delay; the two steps after it carry the time over, which pins the
    // relogin to within a few frames.
    RunFor(0.75 - 2 * kDt);
    EXPECT_EQ(backend->Count("LoginWith"), 1);
    Step(2);
    EXPECT_EQ(backend->Count("LoginWith"), 2);
}

TEST_F(PlayFabLoginTest, TheFourthFailureRescuesTheStartUpAndRelogingsGoOn) {
    signIn->statuses = {Status::Canceled};
    backend->FailAlways("LoginWithAndroidDeviceId", ScriptedBackendClient::Http(0, IBackendClient::ServiceUnavailable));
    PlayFabLogin::Login(false);
    // Stops at the third failure to show that nothing is released yet; the fourth alone opens the
    // main scene and moves the loading goal from 30 to 50, without a login.
    ASSERT_TRUE(StepUntil([] { return PlayFabLogin::failedLoginAttempts == 3; }));
    EXPECT_FALSE(PlayFabLogin::ReadyToLoadMainScene);
    EXPECT_EQ(LoadingScreenManager::NextLoadingPercentage(), 30.0f);
    ASSERT_TRUE(StepUntil([] { return PlayFabLogin::failedLoginAttempts == 4; }));
    EXPECT_TRUE(PlayFabLogin::ReadyToLoadMainScene);
    EXPECT_EQ(LoadingScreenManager::NextLoadingPercentage(), 50.0f);
    EXPECT_FALSE(PlayFabLogin::LoggedIn);
    // One chain of relogins: a failure replaces the waiting relogin, never adds one.
    RunFor(40.0);
    // The waits after the fourth failure are 3, 3.75, 4.5 and 5.25 s, and so on, so 40 s leave
    // room for more than the four further failures asked for.
    EXPECT_GE(PlayFabLogin::failedLoginAttempts, 8);
    // One request for each failure. A second chain of relogins running alongside would break the
    // balance as soon as a request was on its way.
    EXPECT_EQ(backend->Count("LoginWith"), PlayFabLogin::failedLoginAttempts);

    // The backend comes back: the next relogin logs in and runs the comparison.
    backend->alwaysErrors.clear();
    // The step limit has to outlast the longest possible wait, which the cap holds at 30 s.
    ASSERT_TRUE(StepUntil([] { return PlayFabLogin::LoggedIn; }, 64 * 31));
    Step(2);
    EXPECT_TRUE(ServerTimeManager::IsOnline());
    EXPECT_EQ(ServerTimeManager::ServerTime().Year(), 2026);
}

TEST_F(PlayFabLoginTest, AManualLoginResetsTheCountersAndKeepsTheLoginAndTheReadyFlag) {
    signIn->statuses = {Status::Canceled};
    PlayFabLogin::Login(false);
    RunFor(0.5);
    ASSERT_TRUE(PlayFabLogin::LoggedIn);
    ASSERT_TRUE(PlayFabLogin::ReadyToLoadMainScene);
    // Set by hand, so that the 0 expected after the manual login can come only from a reset.
    PlayFabLogin::failedLoginAttempts = 5;

    signIn->statuses = {Status::NetworkError, Status::NetworkError, Status::NetworkError};
    backend->FailAlways("LoginWithAndroidDeviceId", ScriptedBackendClient::Http(500, 0));
    PlayFabLogin::Login(true);
    // Checked with no frame stepped: the reset and the first sign-in call both happen within
    // Login.
    EXPECT_EQ(PlayFabLogin::failedLoginAttempts, 0);
    EXPECT_EQ(PlayFabLogin::googlePlayGamesAuthCounter, 1);
    EXPECT_EQ(signIn->log.back(), "Authenticate 1") << "the sign-in button may always prompt";
    EXPECT_TRUE(PlayFabLogin::LoggedIn);
    EXPECT_TRUE(PlayFabLogin::ReadyToLoadMainScene);
    RunFor(0.5);
    // All three sign-in attempts met a network error, and the device login after them failed too.
    // That is one failed login, not four.
    EXPECT_EQ(PlayFabLogin::googlePlayGamesAuthCounter, 3);
    EXPECT_EQ(PlayFabLogin::failedLoginAttempts, 1);
}

TEST_F(PlayFabLoginTest, TheSecondLoginOfTheProcessAsksForAFreshCode) {
    PlayFabLogin::Login(false);
    RunFor(0.5);
    ASSERT_TRUE(PlayFabLogin::LoggedIn);
    // The server clock lost the login.
    PlayFabLogin::LoggedIn = false;
    PlayFabLogin::Login(false);
    RunFor(0.5);
    EXPECT_EQ(backend->Count("LoginWithServerAuthCode"), 2);
    // The new login compared its data, then fetched the news.
    EXPECT_EQ(backend->log.back(), "GetTitleNews");
    // Entries 0 and 1 are the first login and its data comparison, so entry 2 is the second login.
    // It may not reuse the first sign-in code.
    EXPECT_EQ(Requests()[2], "LoginWithServerAuthCode fresh-1");
    EXPECT_EQ(PlayFabLogin::authCodesUsedCount, 2);
}

TEST_F(PlayFabLoginTest, ALinkConflictWithTheSettingsWindowClosedChangesNothing) {
    signIn->statuses = {Status::Success};
    // The missing account leads to the device login and then to a link, which fails in turn
    // because the account is already claimed.
    backend->Fail("LoginWithServerAuthCode", ScriptedBackendClient::Http(400, IBackendClient::AccountNotFound));
    backend->Fail("LinkServerAuthCode", ScriptedBackendClient::Http(400, IBackendClient::LinkedAccountAlreadyClaimed));
    PlayFabLogin::Login(false);
    RunFor(0.5);
    EXPECT_EQ(backend->Count("LinkServerAuthCode"), 1);
    EXPECT_TRUE(logs().Contains("WXYZ Link GooglePlayGames – ERROR 1011"));
    EXPECT_TRUE(PlayFabLogin::LoggedIn);
    EXPECT_FALSE(PlayFabLogin::GooglePlayGamesLinkedToPlayFab);
    EXPECT_EQ(backend->Count("ForgetAllCredentials"), 0);
    // The games-account try and the device login, with none after the conflict: the player stays
    // logged in on the device account, unlinked, and the credentials are kept.
    EXPECT_EQ(backend->Count("LoginWith"), 2);
}

TEST_F(PlayFabLoginTest, ASuccessStoresTheIdComparesRaisesTheEventThenAsksForTheAdvertisingId) {
    signIn->statuses = {Status::NotAvailable};
    std::vector<std::string> seen;
    // The listener notes the state at the moment of the event, which the checks after the run
    // could no longer tell apart. By then the ID is set and stored, the comparison has been
    // requested and the loading goal is 40, but the advertising ID has not been asked for.
    PlayFabLogin::OnPlayFabLoginEvent.Add(Create("listener"), [&] {
        seen.push_back(PlayFabLogin::PlayFabID);
        seen.push_back(SaveGameManager::PlayerPrefs::PlayFabIDFromPrefs());
        seen.push_back(PlayFabLogin::LoggedIn ? "logged in" : "not logged in");
        seen.push_back(backend->log.back());
        seen.push_back(std::to_string(static_cast<int>(LoadingScreenManager::NextLoadingPercentage())));
        seen.push_back(std::to_string(advertising->requests));
    });
    PlayFabLogin::Login(false);
    RunFor(0.5);
    EXPECT_EQ(seen, (std::vector<std::string>{"5C0FFEE1", "5C0FFEE1", "logged in",
                                              "ExecuteCloudScript initialDataComparison", "40", "0"}));
    EXPECT_EQ(advertising->requests, 1);
    EXPECT_EQ(PlayFabLogin::AdvertisingID, std::optional<std::string>("ad-id-1"));
    EXPECT_EQ(PlayFabLogin::DeviceID, platform().deviceId());
    EXPECT_TRUE(PlayFabLogin::ReadyToLoadMainScene);
    EXPECT_EQ(backend->log.back(), "GetTitleNews") << "the news follow the comparison";
    // The next user data update is set from the server's time and not the device's, 35 s later.
    EXPECT_EQ(PlayFabUserData::NextUserDataUpdate, backend->serverTime.AddSeconds(35.0));
    EXPECT_TRUE(logs().Contains("Logged into PlayFab with ID: 5C0FFEE1    – new Account?: True"));
}

TEST_F(PlayFabLoginTest, TheDeveloperFileKeepsItsId) {
    // The first call makes up an ID of five digits or capital letters and writes it to the file;
    // the second reads the same one back.
    const std::string id = PlayFabLogin::LoadDevLogin();
    ASSERT_EQ(id.size(), 5u);
    for (const char c : id) EXPECT_TRUE((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z')) << id;
    EXPECT_EQ(PlayFabLogin::LoadDevLogin(), id);
    // Reads the file directly, to show that the ID is its first line and not just remembered by
    // the class.
    std::ifstream file(PlayFabLogin::DevLoginPath());
    std::string line;
    std::getline(file, line);
    EXPECT_EQ(line, id);

    PlayFabLogin::currentLoginTarget = Target::Dev;
    // Sends the stored ID as a custom ID, without sign-in or device ID. The log is read at once,
    // so the request goes out within the call.
    PlayFabLogin::DeveloperLogin();
    EXPECT_EQ(backend->log.back(), "LoginWithCustomId " + id);
}

} // namespace
} // namespace vellora
