/*
 * Plays back a scripted ad service: load and show requests are logged, then their outcome is
 * scheduled through Later and delivered by the same Raise methods a test can call directly. The
 * requests store the unit and placement, and Current reads them at delivery, so a callback names
 * the latest unit requested, even if it was scheduled for an earlier one. Loads and shows also
 * share one ready flag, which a test can override.
 */
#include "shop/ads/ScriptedRewardedAds.h"

#include <algorithm>
#include <utility>

#include "engine/time/RoutineHost.h"

namespace vellora {

int ScriptedRewardedAds::Count(const std::string& call) const {
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

int ScriptedRewardedAds::LoadCount() const {
    // Searching backwards from position 0 can only match at the start, which makes this a prefix
    // test.
    return static_cast<int>(
        std::count_if(calls.begin(), calls.end(), [](const std::string& c) { return c.rfind("Load ", 0) == 0; }));
}

void ScriptedRewardedAds::Later(float seconds, std::function<void()> work) {
    std::weak_ptr<bool> alive = alive_;
    engine::RoutineHost::Instance().Invoke(
        [alive, work = std::move(work)] {
            if (const auto a = alive.lock(); a && *a) work();
        },
        seconds);
}

void ScriptedRewardedAds::SetDataProcessingOptions(const std::vector<std::string>&) {
    calls.push_back("DataProcessingOptions");
}

void ScriptedRewardedAds::Initialize(const std::string& sdkKey, InitializedCallback onInitialized) {
    calls.push_back("Initialize " + sdkKey);
    onInitialized_ = std::move(onInitialized);
    if (initializeAutomatically) Later(0.0f, [this] { CompleteInitialization(); });
}

void ScriptedRewardedAds::CompleteInitialization() {
    // The callback is kept, so each call answers again, with consentState as it stands now and not
    // as it was at Initialize.
    if (onInitialized_) onInitialized_(consentState);
}

void ScriptedRewardedAds::SetHasUserConsent(bool consent) {
    calls.push_back(std::string("Consent ") + (consent ? "1" : "0"));
}
void ScriptedRewardedAds::SetDoNotSell(bool doNotSell) {
    calls.push_back(std::string("DoNotSell ") + (doNotSell ? "1" : "0"));
}
void ScriptedRewardedAds::SetIsAgeRestrictedUser(bool ageRestricted) {
    calls.push_back(std::string("AgeRestricted ") + (ageRestricted ? "1" : "0"));
}

void ScriptedRewardedAds::SubscribeImpressions(ImpressionCallback onImpression) {
    impressions_.push_back(std::move(onImpression));
}

void ScriptedRewardedAds::LoadRewardedAd(const std::string& adUnitId) {
    calls.push_back("Load " + adUnitId);
    unit_ = adUnitId;
    // Decided at the request, not at delivery. With loadFailures at 2 the first two loads fail and
    // the third succeeds; -1 is never counted down, so every load fails.
    const bool fail = loadFailures != 0;
    if (loadFailures > 0) --loadFailures;
    Later(loadSeconds, [this, fail] {
        if (fail) RaiseLoadFailed();
        else RaiseLoaded();
    });
}

// One flag serves all units; the id is ignored.
bool ScriptedRewardedAds::IsRewardedAdReady(const std::string&) const { return ready_; }

void ScriptedRewardedAds::ShowRewardedAd(const std::string& adUnitId, const std::string& placement) {
    calls.push_back("Show " + adUnitId + " " + placement);
    unit_ = adUnitId;
    placement_ = placement;
    // A failed display leaves ready_ as it was. The code is captured now, so changing the script
    // later does not alter this failure.
    if (displayErrorCode != 0) {
        Later(0.0f, [this, code = displayErrorCode] { RaiseDisplayFailed(code); });
        return;
    }
    // Used up without being checked: a show plays even when no load has succeeded.
    ready_ = false;
    Later(0.0f, [this] {
        RaiseDisplayed();
        if (clickDuringShow) RaiseClicked();
        if (revenuePerShow) RaiseRevenue(*revenuePerShow);
    });
    // The reward comes before hidden. The switches inside both tasks are read when they run, so a
    // test can still change them after asking for the show.
    Later(showSeconds, [this] {
        if (rewardAfterShow) RaiseReward();
        RaiseHidden();
    });
}

void ScriptedRewardedAds::RaiseLoaded() {
    ready_ = true;
    if (listener_) listener_->OnRewardedAdLoaded(Current());
}

void ScriptedRewardedAds::RaiseLoadFailed(int code) {
    ready_ = false;
    if (listener_) listener_->OnRewardedAdLoadFailed(unit_, ErrorInfo{code, code == 204 ? "NoFill" : "Error"});
}

void ScriptedRewardedAds::RaiseDisplayFailed(int code) {
    if (listener_) listener_->OnRewardedAdDisplayFailed(Current(), ErrorInfo{code, "DisplayError"});
}

void ScriptedRewardedAds::RaiseDisplayed() {
    if (listener_) listener_->OnRewardedAdDisplayed(Current());
}

void ScriptedRewardedAds::RaiseClicked() {
    if (listener_) listener_->OnRewardedAdClicked(Current());
}

void ScriptedRewardedAds::RaiseReward() {
    if (listener_) listener_->OnRewardedAdReceivedReward(Current(), Reward{"Coins", 1});
}

void ScriptedRewardedAds::RaiseHidden() {
    if (listener_) listener_->OnRewardedAdHidden(Current());
}

void ScriptedRewardedAds::RaiseRevenue(double revenue) {
    AdInfo info = Current();
    info.Revenue = revenue;
    // Impression feeds hear the revenue before the listener does, from the same copy of the info;
    // the other callbacks carry a revenue of 0.
    for (const ImpressionCallback& feed : impressions_)
        if (feed) feed(info);
    if (listener_) listener_->OnRewardedAdRevenuePaid(info);
}

} // namespace vellora
