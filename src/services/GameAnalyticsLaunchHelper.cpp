/*
 * Initialises analytics once the ad SDK is ready, connects ad revenue to it and mirrors one remote
 * value into a flag. Start subscribes to configuration updates and runs Launch, which leads to
 * RunInit except on the iPhone, where the tracking-permission methods call it. RunInit ends by
 * starting InitDone, which raises GameAnalyticsInitialized and later sends the closing event.
 */
#include "services/GameAnalyticsLaunchHelper.h"

#include "core/LogHelper.h"
#include "core/boot/GameServices.h"
#include "engine/platform/Platform.h"
#include "services/analytics/IAnalytics.h"
#include "shop/AppLovinManager.h"

namespace vellora {

namespace {
IAnalytics* Analytics() { return GameServices::Current().analytics.get(); }
} // namespace

void GameAnalyticsLaunchHelper::Awake() { owner_ = ClaimInstance(true); }

void GameAnalyticsLaunchHelper::Start() {
    if (!owner_) return;
    // Subscribed before Launch can initialise the service, so an update raised during
    // initialisation is not missed.
    if (IAnalytics* analytics = Analytics())
        analytics->OnRemoteConfigsUpdated.Add(this, &GameAnalyticsLaunchHelper::HandleRemoteConfigs);
    StartCoroutine(Launch());
}

void GameAnalyticsLaunchHelper::OnDestroy() {
    if (IAnalytics* analytics = Analytics())
        analytics->OnRemoteConfigsUpdated.Remove(this, &GameAnalyticsLaunchHelper::HandleRemoteConfigs);
}

engine::Routine GameAnalyticsLaunchHelper::Launch() {
    while (!(AppLovinManager::instance && AppLovinManager::instance->SDKInitialized)) co_await engine::NextFrame{};
    if (engine::Platform::Current().kind() == engine::PlatformKind::IPhone) co_return;
    RunInit();
}

void GameAnalyticsLaunchHelper::RunInit() {
    GameServices& services = GameServices::Current();
    if (services.analytics) {
        services.analytics->Initialize();
        if (services.rewardedAds) services.analytics->SubscribeAdRevenue(*services.rewardedAds);
    }
    // Started even without an analytics service, so whatever waits for GameAnalyticsInitialized is
    // still released.
    StartCoroutine(InitDone());
}

engine::Routine GameAnalyticsLaunchHelper::InitDone() {
    co_await engine::WaitSeconds{InitializedDelayS};
    GameAnalyticsInitialized = true;
    // Added to the first wait: the event goes out 0.5 + 2.5 = 3 s after RunInit.
    co_await engine::WaitSeconds{InitDoneDelayS};
    // No platform layer reports the installer yet: its name is empty.
    const std::string installer;
    if (IAnalytics* analytics = Analytics())
        analytics->DesignEvent("GASDK:InitDone:" + installer + "-" + BundleIdentifier);
}

void GameAnalyticsLaunchHelper::HandleRemoteConfigs() {
    LogHelper::Log("Analytics remote configuration updated");
    IAnalytics* analytics = Analytics();
    const std::string value = analytics ? analytics->GetRemoteConfigsValue("FreqBottleAd", "1") : "1";
    // Searching backwards from position 0 tests the first character only: "0" and "0.5" set the
    // flag, "10" and the default "1" clear it.
    NotExtraBottleNeckOffers = value.rfind('0', 0) == 0;
}

} // namespace vellora
