#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Event.h"
#include "engine/Static.h"
#include "engine/scene/Component.h"
#include "engine/scene/SingleInstance.h"
#include "engine/time/DateTime.h"
#include "engine/time/Routine.h"
#include "engine/time/TimerHandle.h"
#include "shop/ads/IRewardedAds.h"

namespace vellora {

class IAnalytics;

// The game's one gateway to rewarded ads over the installed IRewardedAds
// layer (GameServices): starts it, settles the consent question, keeps one
// ad loaded with a growing retry delay, shows ads by placement and hands each
// reward to the feature that owns the placement. Without an ad layer it
// starts at once, asks for consent on Android as if it applied, and no ad is
// ever ready.
class AppLovinManager : public engine::Component,
                        public engine::SingleInstance<AppLovinManager>,
                        private IRewardedAds::Listener {
public:
    class PlacementNames {
    public:
        static constexpr const char* IncomeDouble = "IncomeDouble";
        static constexpr const char* WelcomeBack = "WelcomeBack";
        static constexpr const char* OfferCoins = "OfferCoins";
        static constexpr const char* OfferTokens = "OfferTokens";
        static constexpr const char* OfferGems = "OfferGems";
        static constexpr const char* OfferBottleneck = "OfferBottleneck";
        static constexpr const char* OfferNightSkip = "OfferNightSkip";
        static constexpr const char* ReduceBuildTime = "ReduceBuildTime";
        static constexpr const char* NewExportOrder = "NewExportOrder";
        static constexpr const char* DoubleExportOrder = "DoubleExportOrder";
        static constexpr const char* AcceptExportOrder = "AcceptExportOrder";
    };
    // Build settings of the ad service (VELLORA_AD_SDK_KEY, VELLORA_AD_UNIT_ANDROID, VELLORA_AD_UNIT_OTHER).
    static const char* SdkKey();
    static const char* AndroidAdUnitId();
    static const char* OtherAdUnitId();

    // A rewarded ad is on screen.
    static engine::Static<bool> AdPlaying;
    // The last load succeeded.
    static engine::Static<bool> AdAvailable;
    // The ad layer has an ad ready for RewardedAdUnitID.
    static bool IsRewardedAdReady();
    // Raised when a rewarded ad has loaded; ad buttons refresh on it.
    static inline engine::Event<> OnRewardedAdLoadedEvent;

    // Who grants each placement's reward, in the order of the placement
    // table; a placement not listed, or whose owner is missing, grants nothing.
    using RewardOwner = std::function<void()>;
    static engine::Static<std::vector<std::pair<std::string, RewardOwner>>> RewardTable;

    std::string RewardedAdUnitID;
    // The placement of the ad shown or last shown; its reward is dispatched by it.
    std::string CurrentPlacement;
    engine::DateTime adLoadStartTime;
    double CurrentAdLoadingDelay = 0.0;
    bool CurrentAdClicked = false;
    int rewardedRetryAttempt = 0;
    bool SDKInitialized = false;
    bool GDPRHandled = false;

    // Stores the consent answer and settles the consent question.
    void AndroidConsentHandled();
    void LoadRewardedAd();

    // The one entry of every rewarded feature: with ads switched off for the
    // player the reward is granted at once, else an ad is shown.
    void ShowRewardedVideo(const std::string& placement);
    void ShowDoubleIncomeAd() { ShowRewardedVideo(PlacementNames::IncomeDouble); }
    void ShowWelcomeBackAd() { ShowRewardedVideo(PlacementNames::WelcomeBack); }
    void ShowCoinOfferAd() { ShowRewardedVideo(PlacementNames::OfferCoins); }
    void ShowTokenOfferAd() { ShowRewardedVideo(PlacementNames::OfferTokens); }
    void ShowGemOfferAd() { ShowRewardedVideo(PlacementNames::OfferGems); }
    void ShowOfferBottleneckAd() { ShowRewardedVideo(PlacementNames::OfferBottleneck); }
    void ShowOfferNightSkipAd() { ShowRewardedVideo(PlacementNames::OfferNightSkip); }
    void ShowReduceBuildTimeAd() { ShowRewardedVideo(PlacementNames::ReduceBuildTime); }
    void ShowNewExportOrderAd() { ShowRewardedVideo(PlacementNames::NewExportOrder); }
    void ShowDoubleExportOrderAd() { ShowRewardedVideo(PlacementNames::DoubleExportOrder); }
    void ShowAcceptExportOrderAd() { ShowRewardedVideo(PlacementNames::AcceptExportOrder); }

    // Closes the no-ad window and grants the reward of CurrentPlacement;
    // every placement but "WelcomeBack" gets the reward sound and message 1 s later.
    void HandleReward();

protected:
    void Awake() override { ClaimInstance(true); }
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    void OnSdkInitialized(IRewardedAds::ConsentDialogState state);
    void ShowRewardedAd();
    engine::Routine WaitForAnalyticsThenLoad();
    engine::Routine RewardFeedback();
    void RestorePlay();

    void OnRewardedAdLoaded(const IRewardedAds::AdInfo& info) override;
    void OnRewardedAdLoadFailed(const std::string& adUnitId, const IRewardedAds::ErrorInfo& error) override;
    void OnRewardedAdDisplayFailed(const IRewardedAds::AdInfo& info, const IRewardedAds::ErrorInfo& error) override;
    void OnRewardedAdDisplayed(const IRewardedAds::AdInfo& info) override;
    void OnRewardedAdClicked(const IRewardedAds::AdInfo& info) override;
    void OnRewardedAdHidden(const IRewardedAds::AdInfo& info) override;
    void OnRewardedAdReceivedReward(const IRewardedAds::AdInfo& info, const IRewardedAds::Reward& reward) override;
    void OnRewardedAdRevenuePaid(const IRewardedAds::AdInfo& info) override;

    // The show whose reward has not been paid yet; a reward outside one pays nothing.
    bool rewardPending_ = false;
    // This instance receives the layer's callbacks (a destroyed copy never did).
    bool listening_ = false;
    engine::TimerHandle retry_;
};

} // namespace vellora
