#include "core/time/ServerTimeManager.h"

#include "champions/boxes/BoxManager.h"
#include "core/boot/GameServices.h"
#include "engine/Static.h"
#include "engine/time/Time.h"
#include "services/PlayFabLogin.h"
#include "shop/AdOfferManager.h"
#include "shop/PurchaseManager.h"

namespace vellora {

namespace {
// The backend's time at its last report (year 1 until the first), and the
// seconds counted locally since.
engine::Static<engine::DateTime> lastActualServerTime{};
engine::Static<float> timeAdding = 0.0f;
} // namespace

engine::DateTime ServerTimeManager::ServerTime() { return lastActualServerTime.AddSeconds(timeAdding); }

bool ServerTimeManager::IsOnline() { return timeAdding <= MaxFreshSeconds && lastActualServerTime.Year() >= 2020; }

void ServerTimeManager::SetServerTime(engine::DateTime serverTime) {
    lastActualServerTime = serverTime;
    timeAdding = 0.0f;
    // Each handler tests the freshness itself.
    BoxManager::HandleFreeBox();
    PurchaseManager::RenewShopCardOffers();
    if (AdOfferManager::instance) AdOfferManager::HandlePremiumCurrencyOfferCycle();
    OnServerTimeUpdatedEvent.Raise();
}

void ServerTimeManager::RefreshTime() {
    if (!PlayFabLogin::LoggedIn) return;
    IBackendClient* backend = GameServices::Current().backend.get();
    if (!backend) return;
    backend->GetServerTime(&ServerTimeManager::OnServerTimeAnswer,
                           [](const IBackendClient::Error& error) { OnServerTimeError(error.ErrorCode); });
}

void ServerTimeManager::ProcessSoftIdle(float idleTimeSeconds) {
    // A clock set back (or a broken span) must not make a stale time fresh.
    if (idleTimeSeconds > 0.0f) timeAdding += idleTimeSeconds;
    RefreshTime();
}

void ServerTimeManager::OnServerTimeAnswer(engine::DateTime serverTime) {
    SetServerTime(serverTime);
    PlayFabLogin::PlatformAuthenticationCheck();
}

void ServerTimeManager::OnServerTimeError(int errorCode) {
    PlayFabLogin::PlatformAuthenticationCheck();
    // Other errors change nothing: the next refresh tries again.
    if (errorCode != NotAuthenticatedError) return;
    PlayFabLogin::LoggedIn = false;
    PlayFabLogin::Login(false);
}

void ServerTimeManager::Awake() { counting_ = ClaimInstance(); }

void ServerTimeManager::Start() {
    if (!counting_) return;
    InvokeRepeating(engine::Action<>(&ServerTimeManager::RefreshTime), RefreshPeriodS, RefreshPeriodS);
}

void ServerTimeManager::Update() {
    if (counting_) timeAdding += engine::Time::deltaTime();
}

} // namespace vellora
