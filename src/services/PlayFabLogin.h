#pragma once
#include <optional>
#include <string>

#include "engine/Static.h"
#include "engine/time/DateTime.h"
#include "engine/Event.h"

namespace vellora {

// The backend login and the platform's games sign-in. The backend client is
// a stand-in so far (StandInBackend): it answers after a delay with success
// or failure as scripted, and the real client replaces it later.
class PlayFabLogin {
public:
    PlayFabLogin() = delete;

    // The advertising id learnt at login; absent until then.
    static engine::Static<std::optional<std::string>> AdvertisingID;
    // A backend login has succeeded (the server clock clears it on error 1074).
    static engine::Static<bool> LoggedIn;
    // The backend player id after login.
    static engine::Static<std::string> PlayFabID;
    static engine::Static<bool> GooglePlayGamesAuthenticated;
    static engine::Static<bool> GooglePlayGamesLinkedToPlayFab;
    // Never set on Android.
    static engine::Static<bool> GameCenterLinkedToPlayFab;
    // The data comparison ended or the offline rescue began: the main scene may load.
    static engine::Static<bool> ReadyToLoadMainScene;

    // After every successful backend login.
    static inline engine::Event<> OnPlayFabLoginEvent;

    // Configures the platform's games sign-in client.
    static void GooglePlayGamesConfigure();
    // Links the games account to the backend account when both are signed in.
    static void LinkGooglePlayGamesToPlayFab();
    // Starts a fresh login: 30 % while loading, 40 % on success, 50 % with the
    // ready flag when the data comparison ends; on failure retries after
    // min(30, 0.75 x failures) s, and from the fourth failure goes on offline
    // (50 % and the ready flag) while it keeps retrying.
    static void Login(bool fromManual);
    // Clears the sign-in flag when the platform has no signed-in user any more.
    static void PlatformAuthenticationCheck();

    // The backend client's server-time request. One of the two is called
    // later, on the main thread, never inside this call: with the server's
    // time, or with the backend's error code (1074: not authenticated).
    using ServerTimeAnswer = void (*)(engine::DateTime serverTime);
    using ServerTimeError = void (*)(int errorCode);
    static void GetServerTime(ServerTimeAnswer onAnswer, ServerTimeError onError);

    // What the stand-in backend answers.
    struct StandInBackend {
        // Attempts that fail before one succeeds; negative: every attempt fails.
        int failuresBeforeSuccess = 0;
        // Seconds each answer (login, data comparison, server time) takes.
        float answerSeconds = 0.25f;
        // Error code of the server-time answers; 0: they carry the time.
        int serverTimeError = 0;
        // The time the server reports; absent: the device's UTC clock.
        std::optional<engine::DateTime> serverTime;
    };
    static engine::Static<StandInBackend> Backend;
    // Login attempts answered since the process started, and failures of the current login.
    static int Attempts();
    static int Failures();
    // Server-time requests sent since the process started.
    static int ServerTimeRequests();
};

} // namespace vellora
