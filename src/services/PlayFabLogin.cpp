#include "services/PlayFabLogin.h"

#include <algorithm>

#include "core/CoroutineHelper.h"
#include "core/boot/InitGame.h"
#include "core/boot/LoadingScreenManager.h"
#include "core/time/ServerTimeManager.h"
#include "engine/platform/Platform.h"
#include "engine/Static.h"
#include "engine/time/WallClock.h"
#include "services/PlayFabUserData.h"

namespace vellora {

engine::Static<std::optional<std::string>> PlayFabLogin::AdvertisingID;
engine::Static<bool> PlayFabLogin::LoggedIn = false;
engine::Static<std::string> PlayFabLogin::PlayFabID;
engine::Static<bool> PlayFabLogin::GooglePlayGamesAuthenticated = false;
engine::Static<bool> PlayFabLogin::GooglePlayGamesLinkedToPlayFab = false;
engine::Static<bool> PlayFabLogin::GameCenterLinkedToPlayFab = false;
engine::Static<bool> PlayFabLogin::ReadyToLoadMainScene = false;
engine::Static<PlayFabLogin::StandInBackend> PlayFabLogin::Backend;

namespace {
engine::Static<int> attempts = 0;
engine::Static<int> failures = 0;
engine::Static<int> timeRequests = 0;
// A newer login makes the answers of an older one stale.
engine::Static<int> generation = 0;
engine::Static<engine::RoutineHandle> pending;

bool Current(int gen) { return gen == generation; }

// The cloud data comparison: gives the server time and opens the gate, with a
// result or with an error alike.
engine::Routine CompareData(int gen) {
    co_await engine::WaitSeconds{PlayFabLogin::Backend.answerSeconds};
    if (!Current(gen)) co_return;
    // The stand-in server's clock is the device's unless a test sets one.
    const auto& backend = PlayFabLogin::Backend;
    ServerTimeManager::SetServerTime(backend.serverTime.value_or(engine::WallClock::Current().UtcNow()));
    if (!ServerTimeManager::IsOnline()) ServerTimeManager::RefreshTime();
    PlayFabUserData::NextUserDataUpdate =
        ServerTimeManager::ServerTime().AddSeconds(PlayFabUserData::InitialUserDataUpdateTimeS);
    LoadingScreenManager::ReportPlayFabDataCompare();
    PlayFabLogin::ReadyToLoadMainScene = true;
}

// Each time request is answered by itself; a later login does not drop it.
engine::Routine AnswerServerTime(PlayFabLogin::ServerTimeAnswer onAnswer, PlayFabLogin::ServerTimeError onError) {
    co_await engine::WaitSeconds{PlayFabLogin::Backend.answerSeconds};
    const PlayFabLogin::StandInBackend& backend = PlayFabLogin::Backend;
    if (backend.serverTimeError != 0) {
        if (onError) onError(backend.serverTimeError);
        co_return;
    }
    if (onAnswer) onAnswer(backend.serverTime.value_or(engine::WallClock::Current().UtcNow()));
}

engine::Routine Attempt(int gen, float delay) {
    co_await engine::WaitSeconds{delay};
    if (!Current(gen)) co_return;
    ++attempts;
    const int allowed = PlayFabLogin::Backend.failuresBeforeSuccess;
    if (allowed >= 0 && failures >= allowed) {
        LoadingScreenManager::ReportPlayFabLogin();
        PlayFabLogin::LoggedIn = true;
        PlayFabLogin::PlayFabID = engine::Platform::Current().deviceId();
        PlayFabLogin::OnPlayFabLoginEvent.Raise();
        pending = CoroutineHelper::StartCoroutine(CompareData(gen));
        co_return;
    }
    ++failures;
    if (failures >= 4) {
        PlayFabLogin::ReadyToLoadMainScene = true;
        LoadingScreenManager::ReportOfflineRescue();
    }
    const float retry = std::min(30.0f, 0.75f * static_cast<float>(failures));
    pending = CoroutineHelper::StartCoroutine(Attempt(gen, retry + PlayFabLogin::Backend.answerSeconds));
}
} // namespace

int PlayFabLogin::Attempts() { return attempts; }
int PlayFabLogin::Failures() { return failures; }
int PlayFabLogin::ServerTimeRequests() { return timeRequests; }

void PlayFabLogin::GetServerTime(ServerTimeAnswer onAnswer, ServerTimeError onError) {
    ++timeRequests;
    CoroutineHelper::StartCoroutine(AnswerServerTime(onAnswer, onError));
}

// Stand-in: there is no games service to configure yet.
void PlayFabLogin::GooglePlayGamesConfigure() {}

// Stand-in: without a games service nothing is ever signed in to link.
void PlayFabLogin::LinkGooglePlayGamesToPlayFab() {}

void PlayFabLogin::Login(bool) {
    failures = 0;
    GooglePlayGamesAuthenticated = false;
    GooglePlayGamesLinkedToPlayFab = false;
    ++generation;
    CoroutineHelper::StopCoroutine(pending);
    if (!InitGame::instance || !InitGame::instance->MainSceneLoaded) LoadingScreenManager::ReportGamePlatformInit();
    // The games sign-in (with its prompt when asked for by hand) is not there
    // yet, so the stand-in goes straight on to the backend.
    pending = CoroutineHelper::StartCoroutine(Attempt(generation, Backend.answerSeconds));
}

void PlayFabLogin::PlatformAuthenticationCheck() {
    // The stand-in platform never has a signed-in games user.
    GooglePlayGamesAuthenticated = false;
}

} // namespace vellora
