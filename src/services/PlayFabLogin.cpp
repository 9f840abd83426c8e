/*
 * Takes the player from start-up to a backend login and retries when that fails. Login resets
 * counters and flags and starts the games sign-in, whose answer leads to a games-account login or,
 * as the fallback, a device-id login. Successful logins meet in OnLoginSuccess, which starts the
 * data comparison and raises the login event. Failures without a fallback meet in OnLoginError,
 * which counts them and has PlayFabHelper start Relogin. The state is static and shared by the
 * callbacks, so the order in which flags are set decides which branch a later answer takes.
 */
#include "services/PlayFabLogin.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "core/CoroutineHelper.h"
#include "core/LogHelper.h"
#include "core/boot/GameServices.h"
#include "core/boot/InitGame.h"
#include "core/boot/LoadingScreenManager.h"
#include "core/device/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/platform/Platform.h"
#include "progression/news/NewsManager.h"
#include "services/PlayFabHelper.h"
#include "services/PlayFabUserData.h"
#include "services/signin/IAdvertisingId.h"
#include "services/signin/IGamesSignIn.h"
#include "ui/SettingsWindow.h"

namespace vellora {

engine::Static<std::optional<std::string>> PlayFabLogin::AdvertisingID;
engine::Static<bool> PlayFabLogin::LoggedIn = false;
engine::Static<std::string> PlayFabLogin::PlayFabID;
engine::Static<std::string> PlayFabLogin::DeviceID;
engine::Static<bool> PlayFabLogin::GooglePlayGamesAuthenticated = false;
engine::Static<bool> PlayFabLogin::GooglePlayGamesLinkedToPlayFab = false;
engine::Static<bool> PlayFabLogin::GameCenterAuthenticated = false;
engine::Static<bool> PlayFabLogin::GameCenterLinkedToPlayFab = false;
engine::Static<bool> PlayFabLogin::ReadyToLoadMainScene = false;
// Counts failures since the last Login call; a successful login leaves it as it is. Both the
// relogin delay and the start of the offline rescue are worked out from it.
engine::Static<int> PlayFabLogin::failedLoginAttempts = 0;
engine::Static<PlayFabLogin::LoginTarget> PlayFabLogin::currentLoginTarget = LoginTarget::IOS_DeviceID;
engine::Static<engine::RoutineHandle> PlayFabLogin::reloginRoutine;
engine::Static<int> PlayFabLogin::googlePlayGamesAuthCounter = 0;
engine::Static<int> PlayFabLogin::authCodesUsedCount = 0;

namespace {

IBackendClient* Backend() { return GameServices::Current().backend.get(); }
IGamesSignIn* SignIn() { return GameServices::Current().gamesSignIn.get(); }

// Without a client every login fails as the transport does, so the start-up
// still reaches the offline rescue.
IBackendClient::Error NoBackend() {
    return {0, "", IBackendClient::ServiceUnavailable, "no backend client is installed"};
}

// The backend client, or without one a failed login as the transport would
// report it, so the start-up still reaches the offline rescue.
IBackendClient* BackendOrFail() {
    IBackendClient* backend = Backend();
    if (!backend) {
        const IBackendClient::Error error = NoBackend();
        PlayFabLogin::OnLoginError(&error);
    }
    // On null the failure is already counted and a retry may be waiting, so callers just return
    // and must not report the error again.
    return backend;
}

void OnError(const IBackendClient::Error& error) { PlayFabLogin::OnLoginError(&error); }

void LogError(const std::string& what, const IBackendClient::Error& error) {
    const nlohmann::json whole = {{"HttpCode", error.HttpCode},
                                  {"HttpStatus", error.HttpStatus},
                                  {"Error", error.ErrorCode},
                                  {"ErrorMessage", error.ErrorMessage}};
    LogHelper::Log(what + " " + std::to_string(error.ErrorCode) + " " + whole.dump());
}

void OnGamesAccountLogin(const std::string& code) {
    // The code is a credential: it never goes to the log.
    LogHelper::Log("WXYZ GooglePlay – Login with server auth code");
    IBackendClient* backend = BackendOrFail();
    if (!backend) return;
    backend->LoginWithServerAuthCode(
        {code, false},
        [](const IBackendClient::LoginResult& result) {
            LogHelper::Log("WXYZ GooglePlay – Login Result");
            PlayFabLogin::GooglePlayGamesLinkedToPlayFab = true;
            PlayFabLogin::OnLoginSuccess(result);
        },
        [](const IBackendClient::Error& error) {
            LogError("WXYZ GooglePlay – Login Error", error);
            // HTTP 400 with any code but AccountNotFound counts as a failed login and is retried.
            // The rest falls back to the device id: a transport failure with HttpCode 0, for
            // example, or a 400 with AccountNotFound, where no backend account belongs to the
            // games account yet.
            if (error.HttpCode != 400 || error.ErrorCode == IBackendClient::AccountNotFound)
                PlayFabLogin::LoginWithAndroidDeviceID();
            else PlayFabLogin::OnLoginError(&error);
        });
}

void OnLink(const std::string& code) {
    IBackendClient* backend = Backend();
    if (!backend) return;
    backend->LinkServerAuthCode(
        {code, false},
        [] {
            LogHelper::Log("WXYZ Link GooglePlayGames – DONE");
            PlayFabLogin::GooglePlayGamesLinkedToPlayFab = true;
        },
        [](const IBackendClient::Error& error) {
            LogHelper::LogWarning("WXYZ Link GooglePlayGames – ERROR " + std::to_string(error.ErrorCode) + "  –  " +
                                  error.Report());
            // A failed link leaves the current login intact, so other errors end with the warning
            // and do not count as failed logins.
            if (error.ErrorCode != IBackendClient::LinkedAccountAlreadyClaimed) return;
            // The games account belongs to another backend account: log in to that one.
            if (!SettingsWindow::instance || !SettingsWindow::instance->IsOpen()) return;
            if (IBackendClient* b = Backend()) b->ForgetAllCredentials();
            // Must be cleared before Login: with the flag still set, a successful sign-in would
            // try to link again instead of logging in to the other account.
            PlayFabLogin::LoggedIn = false;
            PlayFabLogin::Login(false);
        });
}

// Repeats the kind of login that was tried last. A games login that fell back to the device id has
// overwritten currentLoginTarget, so its retries stay with the device id.
void SendLogin(PlayFabLogin::LoginTarget target) {
    using T = PlayFabLogin::LoginTarget;
    switch (target) {
    case T::IOS_DeviceID: PlayFabLogin::LoginWithIOSDeviceID(); break;
    case T::Android_DeviceID: PlayFabLogin::LoginWithAndroidDeviceID(); break;
    case T::GameCenter: PlayFabLogin::LoginWithGameCenter(); break;
    case T::GooglePlayGames: PlayFabLogin::LoginWithGooglePlayGames(); break;
    case T::Dev: PlayFabLogin::DeveloperLogin(); break;
    }
}

} // namespace

void PlayFabLogin::GooglePlayGamesConfigure() {
    IGamesSignIn* signIn = SignIn();
    if (!signIn) return;
    signIn->Configure({true, false, {"games", "profile"}});
}

// Starts the whole login chain afresh. LoggedIn is left alone on purpose of the branch in
// GooglePlayGamesAuthenticate: a player who is already logged in gets the games account linked,
// not a second login.
void PlayFabLogin::Login(bool fromManual) {
    // Loading progress is reported only while the main scene is not loaded yet; a later login from
    // inside the game skips it.
    if (!InitGame::instance || !InitGame::instance->MainSceneLoaded) LoadingScreenManager::ReportGamePlatformInit();
    if (IBackendClient* backend = Backend()) backend->SetFocusTimeCollection(false);
    LogHelper::Log("Starting PlayFab Login");
    failedLoginAttempts = 0;
    GameCenterLinkedToPlayFab = false;
    GooglePlayGamesLinkedToPlayFab = false;
    GameCenterAuthenticated = false;
    GooglePlayGamesAuthenticated = false;
    googlePlayGamesAuthCounter = 0;
    // A relogin still waiting from an earlier failure would otherwise send a second login beside
    // this one.
    if (PlayFabHelper::instance) PlayFabHelper::instance->StopRelogin();
    AndroidLogin(fromManual);
}

void PlayFabLogin::AndroidLogin(bool fromManual) {
    GooglePlayGamesAuthenticate(static_cast<int>(fromManual ? IGamesSignIn::PromptLevel::CanAlwaysPrompt
                                                            : IGamesSignIn::PromptLevel::CanPromptOnce));
}

// Asks the platform for the games sign-in and picks the next step from its answer. The answer may
// come at once, as it does without a sign-in layer, so nothing after the call may rely on it being
// pending.
void PlayFabLogin::GooglePlayGamesAuthenticate(int promptLevel) {
    googlePlayGamesAuthCounter += 1;
    const auto onStatus = [](IGamesSignIn::Status status) {
        LogHelper::Log(std::string("WXYZ GooglePlay SUCCESS ") + IGamesSignIn::StatusName(status) +
                       "  – GPG-Auth-Counter: " + std::to_string(googlePlayGamesAuthCounter));
        if (status == IGamesSignIn::Status::Success) {
            GooglePlayGamesAuthenticated = true;
            if (LoggedIn) LinkGooglePlayGamesToPlayFab();
            else LoginWithGooglePlayGames();
        } else if (status == IGamesSignIn::Status::NetworkError && googlePlayGamesAuthCounter <= 2) {
            GooglePlayGamesAuthenticate(static_cast<int>(IGamesSignIn::PromptLevel::CanPromptOnce));
        } else {
            LoginWithAndroidDeviceID();
        }
    };
    IGamesSignIn* signIn = SignIn();
    if (!signIn) {
        onStatus(IGamesSignIn::Status::NotAvailable);
        return;
    }
    // The level arrives as an int and is pulled into 0 to 2 before the cast; 5, for example,
    // becomes 2.
    signIn->Authenticate(static_cast<IGamesSignIn::PromptLevel>(std::clamp(promptLevel, 0, 2)), onStatus);
}

void PlayFabLogin::LoginWithGooglePlayGames() {
    currentLoginTarget = LoginTarget::GooglePlayGames;
    // Relogin can come here after PlatformAuthenticationCheck has cleared the flag; the device id
    // then takes over.
    if (!GooglePlayGamesAuthenticated) {
        LoginWithAndroidDeviceID();
        return;
    }
    RunWithAuthCode(&OnGamesAccountLogin);
}

// Hands the action a server auth code, either at once or later from the sign-in layer's callback.
// Without a sign-in layer the action is not run.
void PlayFabLogin::RunWithAuthCode(std::function<void(const std::string& code)> action) {
    IGamesSignIn* signIn = SignIn();
    if (!signIn) return;
    const std::string code = signIn->CurrentServerAuthCode();
    if (!code.empty() && authCodesUsedCount <= 0) {
        // Counted before the action runs, so a login or link started from inside it already asks
        // for a fresh code.
        authCodesUsedCount += 1;
        action(code);
        return;
    }
    // A code serves once: every later login or link asks for a fresh one.
    signIn->RequestServerAuthCode(true, [action = std::move(action)](std::string fresh) {
        authCodesUsedCount += 1;
        action(fresh);
    });
}

void PlayFabLogin::LoginWithAndroidDeviceID() {
    // Set before the request can fail, because Relogin reads the target to decide what to send
    // again.
    currentLoginTarget = LoginTarget::Android_DeviceID;
    const engine::Platform& platform = engine::Platform::Current();
    DeviceID = platform.deviceId();
    IBackendClient* backend = BackendOrFail();
    if (!backend) return;
    backend->LoginWithAndroidDeviceId(
        {DeviceID, platform.operatingSystem(), platform.deviceModel(), true},
        [](const IBackendClient::LoginResult& result) {
            // This order matters: OnLoginSuccess sets LoggedIn, and the link returns early without
            // it. The link also needs the games sign-in, so on a device without one the second
            // call does nothing.
            OnLoginSuccess(result);
            LinkGooglePlayGamesToPlayFab();
        },
        &OnError);
}

void PlayFabLogin::LoginWithIOSDeviceID() {
    currentLoginTarget = LoginTarget::IOS_DeviceID;
    const engine::Platform& platform = engine::Platform::Current();
    DeviceID = platform.deviceId();
    IBackendClient* backend = BackendOrFail();
    if (!backend) return;
    backend->LoginWithIOSDeviceId({DeviceID, platform.operatingSystem(), platform.deviceModel(), true}, &OnLoginSuccess,
                                  &OnError);
}

void PlayFabLogin::LoginWithGameCenter() { currentLoginTarget = LoginTarget::GameCenter; }

// Ties the signed-in games account to the current backend account. It needs both sides, so it is
// called from either end: after the sign-in when already logged in, and after a device-id login.
void PlayFabLogin::LinkGooglePlayGamesToPlayFab() {
    LogHelper::Log("WXYZ Link GooglePlayGames – Start");
    if (!GooglePlayGamesAuthenticated || !LoggedIn) return;
    RunWithAuthCode(&OnLink);
}

void PlayFabLogin::OnLoginSuccess(const IBackendClient::LoginResult& result) {
    // WritePlayFabID takes no argument, so the id has to be in place before it. LoggedIn likewise
    // comes before the comparison and the event, whose listeners may check it.
    PlayFabID = result.PlayerId;
    SaveGameManager::PlayerPrefs::WritePlayFabID();
    LoggedIn = true;
    PlayFabUserData::InitialDataComparison();
    LoadingScreenManager::ReportPlayFabLogin();
    OnPlayFabLoginEvent.Raise();
    if (PlayFabHelper::instance) PlayFabHelper::instance->TriggerAdvertiserID();
    LogHelper::Log("Logged into PlayFab with ID: " + result.PlayerId +
                   "    – new Account?: " + (result.NewlyCreated ? "True" : "False"));
}

// Accepts null, which skips the log line but still counts as a failure.
void PlayFabLogin::OnLoginError(const IBackendClient::Error* error) {
    if (error)
        LogHelper::Log("PlayFab Login failed " + std::to_string(error->HttpCode) + ": " + error->HttpStatus + "  –   " +
                       std::to_string(error->ErrorCode));
    // Raised before the relogin starts, because the delay is computed from it. The first failure
    // waits 0.75 s and the fourth 3 s.
    failedLoginAttempts += 1;
    if (failedLoginAttempts < maxReloginAttempts && PlayFabHelper::instance) PlayFabHelper::instance->TriggerRelogin();
    // The rescue does not end the retries: the main scene may load while Relogin goes on in the
    // background, and a later success still runs OnLoginSuccess.
    if (failedLoginAttempts >= offlineRescueAfterReloginAttempts) {
        ReadyToLoadMainScene = true;
        LoadingScreenManager::ReportOfflineRescue();
    }
}

float PlayFabLogin::ReloginDelaySeconds(int failures) {
    // With 1.5 x failures x 0.5, the cap of 30 s is reached at 40 failures.
    return std::min(30.0f, initialReloginTimeWindow * static_cast<float>(failures) * 0.5f);
}

engine::Routine PlayFabLogin::Relogin() {
    co_await engine::WaitSeconds{ReloginDelaySeconds(failedLoginAttempts)};
    // Cleared before sending: a login that fails at once calls TriggerRelogin from inside this
    // routine, and StopRelogin would otherwise stop the routine that is still running.
    reloginRoutine = engine::RoutineHandle{};
    // Another login may have succeeded during the wait.
    if (LoggedIn) co_return;
    if (currentLoginTarget == LoginTarget::GameCenter && failedLoginAttempts > 3)
        currentLoginTarget = LoginTarget::IOS_DeviceID;
    SendLogin(currentLoginTarget);
}

void PlayFabLogin::ReportDataComparisonDone() {
    LoadingScreenManager::ReportPlayFabDataCompare();
    ReadyToLoadMainScene = true;
    NewsManager::PlayFabGetTitleNews();
}

void PlayFabLogin::PlatformAuthenticationCheck() {
    if (engine::Platform::Current().kind() == engine::PlatformKind::IPhone) return;
    IGamesSignIn* signIn = SignIn();
    // Only ever clears the flag; setting it is left to the sign-in answer. A missing sign-in layer
    // counts as not signed in.
    if (GooglePlayGamesAuthenticated && !(signIn && signIn->IsAuthenticated())) GooglePlayGamesAuthenticated = false;
}

engine::Routine PlayFabLogin::UpdateAdvertiserIDAsync() {
    co_await engine::WaitSeconds{0.1f};
    IAdvertisingId* source = GameServices::Current().advertisingId.get();
    if (!source) co_return;
    // The answer arrives by callback, possibly after this routine has ended, and replaces the
    // previous id. The other two values of the answer are ignored.
    source->Request([](std::string id, bool, std::string) { AdvertisingID = std::move(id); });
}

void PlayFabLogin::DeveloperLogin() {
    currentLoginTarget = LoginTarget::Dev;
    IBackendClient* backend = BackendOrFail();
    if (!backend) return;
    backend->LoginWithCustomId({LoadDevLogin(), true}, &OnLoginSuccess, &OnError);
}

std::string PlayFabLogin::DevLoginPath() {
    return engine::Platform::Current().dataDirectory() + devAccountsFolder + devAccountsFileName;
}

// Returns the first line of the developer login file, or creates the file with a new id. Keeping
// the id on disk makes retries and later starts reach the same account.
std::string PlayFabLogin::LoadDevLogin() {
    namespace fs = std::filesystem;
    const fs::path path = DevLoginPath();
    std::error_code error;
    if (fs::is_regular_file(path, error)) {
        std::ifstream in(path);
        std::string line;
        std::getline(in, line);
        // A file saved with Windows line ends leaves a carriage return on the line, which would
        // make it a different id.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        return line;
    }
    fs::create_directories(path.parent_path(), error);
    const std::string id = CreateNewDevID();
    std::ofstream out(path, std::ios::trunc);
    out << id << '\n';
    // The id is still used when writing fails, but the next call finds no file and makes another
    // one.
    if (!out) LogHelper::LogWarning("The developer login file " + path.string() + " could not be written.");
    return id;
}

std::string PlayFabLogin::CreateNewDevID() {
    static constexpr char symbols[] = "1234567890ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::string id;
    // Indices 0 to 35 cover the 36 symbols and index 36 is the terminating zero, so the upper
    // bound of Range has to be exclusive. Five symbols give about 60 million ids.
    for (int i = 0; i < 5; ++i) id += symbols[engine::Random::Shared().Range(0, 36)];
    return id;
}

} // namespace vellora
