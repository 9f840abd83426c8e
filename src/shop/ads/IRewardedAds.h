#pragma once
#include <functional>
#include <string>
#include <vector>

namespace vellora {

// The rewarded-ad mediation service as the game sees it. Calls return at
// once; every callback arrives later on the main thread, never inside the
// call that caused it.
class IRewardedAds {
public:
    // The consent-dialog state the service reports at start.
    enum class ConsentDialogState { Unknown = 0, Applies = 1, DoesNotApply = 2 };

    struct AdInfo {
        std::string AdUnitId;
        std::string NetworkName;
        std::string Placement;
        double Revenue = 0.0;
    };
    struct ErrorInfo {
        int Code = 0;
        // The code's name, e.g. "NoFill".
        std::string CodeName;
    };
    // What the service says the reward is; the game ignores it.
    struct Reward {
        std::string Label;
        int Amount = 0;
    };

    // The eight rewarded-ad callbacks, all on the main thread.
    class Listener {
    public:
        virtual ~Listener() = default;
        virtual void OnRewardedAdLoaded(const AdInfo& info) = 0;
        virtual void OnRewardedAdLoadFailed(const std::string& adUnitId, const ErrorInfo& error) = 0;
        virtual void OnRewardedAdDisplayFailed(const AdInfo& info, const ErrorInfo& error) = 0;
        virtual void OnRewardedAdDisplayed(const AdInfo& info) = 0;
        virtual void OnRewardedAdClicked(const AdInfo& info) = 0;
        virtual void OnRewardedAdHidden(const AdInfo& info) = 0;
        virtual void OnRewardedAdReceivedReward(const AdInfo& info, const Reward& reward) = 0;
        virtual void OnRewardedAdRevenuePaid(const AdInfo& info) = 0;
    };
    using InitializedCallback = std::function<void(ConsentDialogState)>;
    // Impression-level revenue, for the analytics service.
    using ImpressionCallback = std::function<void(const AdInfo&)>;

    virtual ~IRewardedAds() = default;

    // The data-processing options of one mediated network; the game clears them.
    virtual void SetDataProcessingOptions(const std::vector<std::string>& options) = 0;
    virtual void Initialize(const std::string& sdkKey, InitializedCallback onInitialized) = 0;
    virtual void SetHasUserConsent(bool consent) = 0;
    virtual void SetDoNotSell(bool doNotSell) = 0;
    virtual void SetIsAgeRestrictedUser(bool ageRestricted) = 0;
    // Null unsubscribes.
    virtual void SetListener(Listener* listener) = 0;
    virtual void SubscribeImpressions(ImpressionCallback onImpression) = 0;

    virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
    virtual bool IsRewardedAdReady(const std::string& adUnitId) const = 0;
    virtual void ShowRewardedAd(const std::string& adUnitId, const std::string& placement) = 0;
};

} // namespace vellora
