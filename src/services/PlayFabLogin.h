#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/Event.h"
#include "engine/Static.h"
#include "engine/time/Routine.h"
#include "services/backend/IBackendClient.h"

namespace vellora {

class IBackendClient;
class IGamesSignIn;

// The backend login over the installed IBackendClient, with the platform's
// games sign-in in front of it. Every platform takes the Android path: the
// games sign-in, else (as on the desktop, which has none) a device-id login
// that creates the account. Failures are retried after min(30, 0.75 x
// failures) s; from the fourth the start-up goes on offline.
class PlayFabLogin {
public:
    PlayFabLogin() = delete;

    enum class LoginTarget { IOS_DeviceID = 0, Android_DeviceID = 1, GameCenter = 2, GooglePlayGames = 3, Dev = 4 };

    // The advertising id of the last answer; absent until then.
    static engine::Static<std::optional<std::string>> AdvertisingID;
    // A backend login has succeeded (the server clock clears it on error 1074).
    static engine::Static<bool> LoggedIn;
    // The backend player id after login.
    static engine::Static<std::string> PlayFabID;
    // Set only by a device-id login.
    static engine::Static<std::string> DeviceID;
    static engine::Static<bool> GooglePlayGamesAuthenticated;
    static engine::Static<bool> GooglePlayGamesLinkedToPlayFab;
    // Never set on Android.
    static engine::Static<bool> GameCenterAuthenticated;
    static engine::Static<bool> GameCenterLinkedToPlayFab;
    // The data comparison ended or the offline rescue began: the main scene may load.
    static engine::Static<bool> ReadyToLoadMainScene;

    static engine::Static<int> failedLoginAttempts;
    static constexpr int maxReloginAttempts = 10000;
    static constexpr int offlineRescueAfterReloginAttempts = 4;
    static constexpr float initialReloginTimeWindow = 1.5f;
    static constexpr float maxLoginAttemptTime = 8.0f;
    static engine::Static<LoginTarget> currentLoginTarget;
    static engine::Static<engine::RoutineHandle> reloginRoutine;
    static engine::Static<int> googlePlayGamesAuthCounter;
    // Codes used in this process; never reset.
    static engine::Static<int> authCodesUsedCount;
    // The folder (under the data directory) and name of the developer login file.
    static constexpr const char* devAccountsFolder = "/UserData";
    static constexpr const char* devAccountsFileName = "/DEVLOGIN_Playfab";

    // After every successful backend login.
    static inline engine::Event<> OnPlayFabLoginEvent;

    static void Login(bool fromManual);
    static void AndroidLogin(bool fromManual);
    static void Logout() {}
    static void GooglePlayGamesConfigure();
    static void GooglePlayGamesAuthenticate(int promptLevel);
    static void LoginWithGooglePlayGames();
    static void LoginWithAndroidDeviceID();
    static void LoginWithIOSDeviceID();
    static void LoginWithGameCenter();
    static void LinkGooglePlayGamesToPlayFab();
    static void RunWithAuthCode(std::function<void(const std::string& code)> action);
    static void OnLoginSuccess(const IBackendClient::LoginResult& result);
    static void OnLoginError(const IBackendClient::Error* error);
    // The data comparison answered or failed: 50 %, the ready flag, the news.
    static void ReportDataComparisonDone();
    // Clears the sign-in flag when the platform has no signed-in user any more.
    static void PlatformAuthenticationCheck();
    // The advertising id, 0.1 s after a login.
    static engine::Routine UpdateAdvertiserIDAsync();
    // The relogin's timed steps (started by PlayFabHelper::TriggerRelogin).
    static engine::Routine Relogin();
    static float ReloginDelaySeconds(int failures);

    static void DeveloperLogin();
    static std::string LoadDevLogin();
    static std::string CreateNewDevID();
    static std::string DevLoginPath();
};

} // namespace vellora
