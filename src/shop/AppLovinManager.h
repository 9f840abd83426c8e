#pragma once
#include <string>

#include "engine/Event.h"
#include "engine/Static.h"
#include "engine/scene/Component.h"
#include "engine/scene/SingleInstance.h"

namespace vellora {

// The rewarded-ad SDK wrapper. No ad service is attached yet, so the SDK
// counts as initialised when the wrapper starts (unless told to wait,
// initializeOnStart) and a rewarded ad is ready only once the ad layer
// reports one (ReportRewardedAdLoaded; nothing does yet): every ad asked for
// without one opens the no-ad window. Consent: on Android without a stored
// answer the wrapper opens the loading screen's consent dialog and the
// start-up waits until the player accepts (AndroidConsentHandled);
// elsewhere it is settled at once.
class AppLovinManager : public engine::Component, public engine::SingleInstance<AppLovinManager> {
public:
    // A rewarded ad is on screen.
    static engine::Static<bool> AdPlaying;
    // The ad service has a rewarded ad loaded.
    static bool IsRewardedAdReady();
    static bool AdAvailable() { return IsRewardedAdReady(); }
    // Raised when a rewarded ad has become ready.
    static inline engine::Event<> OnRewardedAdLoadedEvent;
    // The ad layer has loaded a rewarded ad: it is ready until shown.
    static void ReportRewardedAdLoaded();

    bool SDKInitialized = false;
    bool GDPRHandled = false;
    bool initializeOnStart = true;

    // Stores the consent answer and settles the consent question.
    void AndroidConsentHandled();

    // Rewarded ads by placement; without a ready ad the no-ad window opens
    // and nothing else happens.
    void ShowDoubleExportOrderAd();
    void ShowNewExportOrderAd();
    void ShowAcceptExportOrderAd();
    void ShowWelcomeBackAd();
    void ShowDoubleIncomeAd();

    // The placement of the ad shown or last shown; its reward is dispatched by it.
    std::string CurrentPlacement;
    // The ad paid out: closes the no-ad window and grants the reward of
    // CurrentPlacement. A placement without a reward here grants nothing.
    void HandleReward();

protected:
    void Awake() override { ClaimInstance(true); }
    void Start() override;

private:
    void ShowRewardedAd(const char* placement);
};

} // namespace vellora
