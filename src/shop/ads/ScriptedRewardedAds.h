#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "shop/ads/IRewardedAds.h"

namespace vellora {

// Rewarded ads as a test scripts them: every call is logged, answers come
// on the frame clock after the scripted delays, and the Raise calls deliver
// a callback at once as the service would.
class ScriptedRewardedAds final : public IRewardedAds {
public:
    ScriptedRewardedAds() = default;
    ~ScriptedRewardedAds() override { *alive_ = false; }

    // The script.
    bool initializeAutomatically = true; // else CompleteInitialization
    ConsentDialogState consentState = ConsentDialogState::DoesNotApply;
    float loadSeconds = 0.0f; // 0: the next frame
    int loadFailures = 0;     // the next n loads fail; negative: every load
    int displayErrorCode = 0; // not 0: every show fails to display
    float showSeconds = 0.0f; // between displayed and the reward
    bool clickDuringShow = false;
    bool rewardAfterShow = true;
    std::optional<double> revenuePerShow;
    std::string networkName = "scripted";

    // Calls in order: "DataProcessingOptions", "Initialize <key>", "Consent 1",
    // "DoNotSell 0", "AgeRestricted 0", "Load <unit>", "Show <unit> <placement>".
    std::vector<std::string> calls;
    int Count(const std::string& call) const;
    // How many loads were asked for.
    int LoadCount() const;

    void CompleteInitialization();
    void SetReady(bool ready) { ready_ = ready; }
    Listener* listener() const { return listener_; }

    // Callbacks now, with the last show's unit and placement.
    void RaiseLoaded();
    void RaiseLoadFailed(int code = 204);
    void RaiseDisplayFailed(int code = -23);
    void RaiseDisplayed();
    void RaiseClicked();
    void RaiseReward();
    void RaiseHidden();
    void RaiseRevenue(double revenue);

    void SetDataProcessingOptions(const std::vector<std::string>& options) override;
    void Initialize(const std::string& sdkKey, InitializedCallback onInitialized) override;
    void SetHasUserConsent(bool consent) override;
    void SetDoNotSell(bool doNotSell) override;
    void SetIsAgeRestrictedUser(bool ageRestricted) override;
    void SetListener(Listener* listener) override { listener_ = listener; }
    void SubscribeImpressions(ImpressionCallback onImpression) override;

    void LoadRewardedAd(const std::string& adUnitId) override;
    bool IsRewardedAdReady(const std::string& adUnitId) const override;
    void ShowRewardedAd(const std::string& adUnitId, const std::string& placement) override;

private:
    void Later(float seconds, std::function<void()> work);
    AdInfo Current() const { return AdInfo{unit_, networkName, placement_, 0.0}; }

    Listener* listener_ = nullptr;
    InitializedCallback onInitialized_;
    std::vector<ImpressionCallback> impressions_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    bool ready_ = false;
    std::string unit_;
    std::string placement_;
};

} // namespace vellora
