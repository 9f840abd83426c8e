/*
 * Runs rewarded ads from start-up to payout. Start initialises the ad service, OnSdkInitialized
 * settles consent and registers this object as listener, and the first load waits for analytics.
 * ShowRewardedVideo stores the placement, which the later callbacks use for the reward, the timer
 * and the reports. A reward is paid through RewardTable, guarded by rewardPending_. A hidden ad or
 * a failed display loads the next one, and a failed load retries after a growing delay.
 */
#include "shop/AppLovinManager.h"

#include <algorithm>
#include <cmath>

#include "core/LogHelper.h"
#include "core/boot/GameServices.h"
#include "core/boot/LoadingScreenUI.h"
#include "core/GameData.h"
#include "core/device/PlayerPrefs.h"
#include "core/economy/IdleCashManager.h"
#include "core/loading/FullScreenLoadingAnimation.h"
#include "core/media/AudioManager.h"
#include "engine/platform/Platform.h"
#include "engine/time/WallClock.h"
#include "production/boosts/BoostManager.h"
#include "production/orders/ExportOrderHandler.h"
#include "progression/monuments/MonumentManager.h"
#include "services/AppsFlyerHelper.h"
#include "services/GameAnalyticsLaunchHelper.h"
#include "services/ReportingEventsManager.h"
#include "services/analytics/IAnalytics.h"
#include "shop/AdOfferManager.h"
#include "shop/NoAdWindow.h"
#include "ui/PopUpInfoBarManager.h"

namespace vellora {
namespace {

using Names = AppLovinManager::PlacementNames;

// Looked up on each use and possibly null, so callers test it or rely on IsRewardedAdReady, which
// does.
IRewardedAds* Ads() { return GameServices::Current().rewardedAds.get(); }
IAnalytics* Analytics() { return GameServices::Current().analytics.get(); }

bool OnAndroid() { return engine::Platform::Current().kind() == engine::PlatformKind::Android; }

// Unknown leaves the switch by break, so a value outside the enum also ends at the final return.
const char* ConsentName(IRewardedAds::ConsentDialogState state) {
    switch (state) {
    case IRewardedAds::ConsentDialogState::Applies: return "Applies";
    case IRewardedAds::ConsentDialogState::DoesNotApply: return "DoesNotApply";
    case IRewardedAds::ConsentDialogState::Unknown: break;
    }
    return "Unknown";
}

void HideBusyOverlay() {
    if (FullScreenLoadingAnimation::instance) FullScreenLoadingAnimation::instance->Deactivate();
}

void CloseNoAdWindow() {
    if (NoAdWindow::instance && NoAdWindow::instance->IsOpen()) NoAdWindow::instance->Close();
}

// Calls the given member function on the current handler; with no handler the reward is dropped
// silently. Offer does the same for the offer manager.
void ExportOrder(void (ExportOrderHandler::*reward)()) {
    if (ExportOrderHandler* order = ExportOrderHandler::Instance()) (order->*reward)();
}

void Offer(void (AdOfferManager::*reward)()) {
    if (AdOfferManager::instance) (AdOfferManager::instance.get()->*reward)();
}

} // namespace

// True from the start of a show until the ad is hidden, fails to display or pays its reward.
engine::Static<bool> AppLovinManager::AdPlaying = false;
// Records the outcome of the last load. Whether an ad can be shown now is asked of the service in
// IsRewardedAdReady.
engine::Static<bool> AppLovinManager::AdAvailable = false;

// Maps a placement to the code that pays for it. The callbacks take no arguments, so each owner
// must know its own target; the three currency placements can share one callback because the
// manager holds the active offer. A new placement needs an entry here, or HandleReward grants
// nothing for it.
engine::Static<std::vector<std::pair<std::string, AppLovinManager::RewardOwner>>> AppLovinManager::RewardTable =
    std::vector<std::pair<std::string, AppLovinManager::RewardOwner>>{
        {Names::IncomeDouble, [] { BoostManager::ProcessDoubleBoostAd(); }},
        {Names::WelcomeBack, [] { IdleCashManager::ProcessWelcomeBackAd(); }},
        {Names::OfferCoins, [] { Offer(&AdOfferManager::HandleCurrencyRewardedCallback); }},
        {Names::OfferTokens, [] { Offer(&AdOfferManager::HandleCurrencyRewardedCallback); }},
        {Names::OfferGems, [] { Offer(&AdOfferManager::HandleCurrencyRewardedCallback); }},
        {Names::OfferBottleneck, [] { Offer(&AdOfferManager::HandleBottleneckRewardedCallback); }},
        {Names::OfferNightSkip, [] { Offer(&AdOfferManager::HandleNightSkipRewardedCallback); }},
        {Names::NewExportOrder, [] { ExportOrder(&ExportOrderHandler::NewExportOrdersRewardedCallback); }},
        {Names::DoubleExportOrder, [] { ExportOrder(&ExportOrderHandler::DoubleExportOrderRewardedCallback); }},
        {Names::AcceptExportOrder, [] { ExportOrder(&ExportOrderHandler::AcceptExportOrderRewardedCallback); }},
        {Names::ReduceBuildTime,
         [] {
             // Read when the reward is paid, not when the ad was requested, so CurrentAdTarget has
             // to stay set until then.
             const std::pair<int, int> target = MonumentManager::CurrentAdTarget;
             MonumentManager::ProcessReduceTimeAd(target.first, target.second);
         }},
    };

const char* AppLovinManager::SdkKey() { return VELLORA_AD_SDK_KEY; }
const char* AppLovinManager::AndroidAdUnitId() { return VELLORA_AD_UNIT_ANDROID; }
const char* AppLovinManager::OtherAdUnitId() { return VELLORA_AD_UNIT_OTHER; }

// The instance is needed for its ad unit ID, so this is false without one, and also without an ad
// service.
bool AppLovinManager::IsRewardedAdReady() {
    return instance && Ads() && Ads()->IsRewardedAdReady(instance->RewardedAdUnitID);
}

void AppLovinManager::Start() {
    RewardedAdUnitID = OnAndroid() ? AndroidAdUnitId() : OtherAdUnitId();
    IRewardedAds* ads = Ads();
    if (!ads) {
        // With no ad service the start-up steps still run, so the consent state is settled and
        // SDKInitialized becomes true.
        OnSdkInitialized(IRewardedAds::ConsentDialogState::Applies);
        return;
    }
    ads->SetDataProcessingOptions({});
    // The answer comes through a callback, so the component is held by a Ref and tested before use
    // in case it is gone by then.
    engine::Ref<AppLovinManager> self = this;
    ads->Initialize(SdkKey(), [self](IRewardedAds::ConsentDialogState state) {
        if (self) self->OnSdkInitialized(state);
    });
}

void AppLovinManager::OnDestroy() {
    // Only a listener that this object registered is removed; the service would otherwise keep a
    // pointer to a destroyed object.
    if (IRewardedAds* ads = Ads(); ads && listening_) ads->SetListener(nullptr);
}

void AppLovinManager::OnSdkInitialized(IRewardedAds::ConsentDialogState state) {
    LogHelper::Log("Ad SDK initialised");
    LogHelper::Log(std::string("Consent ") + ConsentName(state) + "  " + engine::Platform::Current().appVersion());
    const bool stored = SaveGameManager::PlayerPrefs::HasGDPRConsent();
    // The dialog opens only if consent applies, the platform is Android, the loading screen exists
    // and no consent is stored. In that case GDPRHandled is left for AndroidConsentHandled to set;
    // in the others it is set at once.
    if (state == IRewardedAds::ConsentDialogState::Applies && OnAndroid() && LoadingScreenUI::instance && !stored)
        LoadingScreenUI::instance->OpenGDPRDialog();
    else GDPRHandled = true;
    if (IRewardedAds* ads = Ads()) {
        ads->SetHasUserConsent(true);
        ads->SetDoNotSell(false);
        ads->SetIsAgeRestrictedUser(false);
    }
    if (!OnAndroid() || stored) GDPRHandled = true;
    if (IRewardedAds* ads = Ads()) {
        // Registered before the first load is started, so that the load's result reaches this
        // object.
        ads->SetListener(this);
        listening_ = true;
        StartCoroutine(WaitForAnalyticsThenLoad());
    }
    SDKInitialized = true;
}

engine::Routine AppLovinManager::WaitForAnalyticsThenLoad() {
    // Checks once per frame and has no time limit: until analytics is ready, this routine requests
    // no ad. Later loads, from a retry, a hidden ad or a failed display, do not pass through here.
    while (!GameAnalyticsLaunchHelper::instance || !GameAnalyticsLaunchHelper::instance->GameAnalyticsInitialized)
        co_await engine::NextFrame{};
    LoadRewardedAd();
}

void AppLovinManager::AndroidConsentHandled() {
    // Stored so that the next start finds the consent and skips the dialog.
    SaveGameManager::PlayerPrefs::SetGDPRConsent();
    GDPRHandled = true;
}

void AppLovinManager::LoadRewardedAd() {
    // A direct load replaces a waiting retry; left in place, the retry would send a second request
    // later.
    CancelInvoke(retry_);
    retry_ = {};
    adLoadStartTime = engine::WallClock::Current().UtcNow();
    if (IRewardedAds* ads = Ads()) ads->LoadRewardedAd(RewardedAdUnitID);
}

void AppLovinManager::ShowRewardedVideo(const std::string& placement) {
    CurrentPlacement = placement;
    // The developer setting pays at once without showing an ad, so neither rewardPending_ nor the
    // analytics timer is involved.
    if (SaveGameManager::PlayerPrefs::DEVNoAds()) HandleReward();
    else ShowRewardedAd();
}

void AppLovinManager::ShowRewardedAd() {
    if (FullScreenLoadingAnimation::instance) FullScreenLoadingAnimation::instance->Activate(0.0f);
    // The busy overlay is already up, so this early exit has to take it down before offering the
    // no-ad window.
    if (!IsRewardedAdReady()) {
        ReportingEventsManager::ReportAd(IAnalytics::AdAction::FailedShow, CurrentPlacement, 0);
        HideBusyOverlay();
        if (NoAdWindow::instance && !NoAdWindow::instance->IsOpen()) NoAdWindow::instance->Open(CurrentPlacement);
        return;
    }
    ReportingEventsManager::ReportAd(IAnalytics::AdAction::Request, CurrentPlacement, 0);
    CurrentAdClicked = false;
    AdPlaying = true;
    AudioManager::HandleMute();
    if (IAnalytics* analytics = Analytics()) analytics->StartTimer(CurrentPlacement);
    CloseNoAdWindow();
    // Set before the show call, so a reward reported from within that call is still paid. Ads()
    // needs no test on the next line because the readiness check above has covered it.
    rewardPending_ = true;
    Ads()->ShowRewardedAd(RewardedAdUnitID, CurrentPlacement);
}

void AppLovinManager::HandleReward() {
    CloseNoAdWindow();
    // The whole table is scanned, so two entries with the same placement would both pay. An
    // unknown placement pays nothing, yet the feedback below still starts.
    for (const auto& [placement, owner] : RewardTable)
        if (placement == CurrentPlacement && owner) owner();
    if (CurrentPlacement != Names::WelcomeBack) StartCoroutine(RewardFeedback());
    LogHelper::Log("Advertisement: RewardedVideoAdRewarded");
}

engine::Routine AppLovinManager::RewardFeedback() {
    co_await engine::WaitSeconds{1.0f};
    AudioManager::Play(AudioManager::Type::AdReward);
    if (PopUpInfoBarManager::instance)
        PopUpInfoBarManager::instance->Init(PopUpInfoBarManager::Message::AdRewardGranted);
}

// Reached from both the hidden and the reward callback, in whichever order they come; a second
// call just sets the same flag again.
void AppLovinManager::RestorePlay() {
    AdPlaying = false;
    AudioManager::HandleMute();
}

void AppLovinManager::OnApplicationPause(bool paused) {
    IAnalytics* analytics = Analytics();
    // The timer belongs to the ad being shown, so pauses of the app outside a show leave it alone.
    if (!analytics || !AdPlaying || CurrentPlacement.empty()) return;
    if (paused) analytics->PauseTimer(CurrentPlacement);
    else analytics->ResumeTimer(CurrentPlacement);
}

void AppLovinManager::OnRewardedAdLoaded(const IRewardedAds::AdInfo&) {
    LogHelper::Log("Rewarded ad loaded");
    rewardedRetryAttempt = 0;
    AdAvailable = true;
    // Measured from the latest LoadRewardedAd, so failed attempts and the waits between them are
    // not included.
    CurrentAdLoadingDelay = (engine::WallClock::Current().UtcNow() - adLoadStartTime).TotalSeconds();
    // Raised last, so listeners such as the offer window see the updated fields.
    OnRewardedAdLoadedEvent.Raise();
}

void AppLovinManager::OnRewardedAdLoadFailed(const std::string&, const IRewardedAds::ErrorInfo& error) {
    LogHelper::Log("Rewarded ad failed to load with error code: " + std::to_string(error.Code));
    rewardedRetryAttempt += 1;
    // The delay doubles with each failure in a row: 2, 4, 8, 16, then 32 seconds from the fifth
    // on. The cap is on the exponent, not the counter, and a successful load resets the counter,
    // so the next failure waits 2 seconds again.
    const float delay = std::pow(2.0f, static_cast<float>(std::min(5, rewardedRetryAttempt)));
    AdAvailable = false;
    // Keeps at most one retry waiting.
    CancelInvoke(retry_);
    retry_ = Invoke(&AppLovinManager::LoadRewardedAd, delay);
    if (AppsFlyerHelper::instance) AppsFlyerHelper::instance->RewardedVideoError("Load", "Load", error.CodeName, "");
}

void AppLovinManager::OnRewardedAdDisplayFailed(const IRewardedAds::AdInfo& info,
                                                const IRewardedAds::ErrorInfo& error) {
    // An ad that failed to display owes nothing, so a reward reported for it later is refused.
    rewardPending_ = false;
    AdPlaying = false;
    HideBusyOverlay();
    AudioManager::HandleMute();
    LogHelper::Log("Rewarded ad failed to display with error code: " + std::to_string(error.Code));
    LoadRewardedAd();
    ReportingEventsManager::ReportAd(IAnalytics::AdAction::FailedShow, CurrentPlacement, 0);
    if (AppsFlyerHelper::instance)
        AppsFlyerHelper::instance->RewardedVideoError(CurrentPlacement, "Display", error.CodeName, info.NetworkName);
}

void AppLovinManager::OnRewardedAdDisplayed(const IRewardedAds::AdInfo&) { LogHelper::Log("Rewarded ad displayed"); }

void AppLovinManager::OnRewardedAdClicked(const IRewardedAds::AdInfo&) {
    AudioManager::HandleMute();
    CurrentAdClicked = true;
    LogHelper::Log("Rewarded ad clicked");
    ReportingEventsManager::ReportAd(IAnalytics::AdAction::Clicked, CurrentPlacement, 0);
}

void AppLovinManager::OnRewardedAdHidden(const IRewardedAds::AdInfo&) {
    HideBusyOverlay();
    LogHelper::Log("Rewarded ad dismissed");
    // The timer is stopped before the report, which needs its result; without analytics the
    // elapsed time is reported as 0.
    const int64_t elapsed = Analytics() ? Analytics()->StopTimer(CurrentPlacement) : 0;
    ReportingEventsManager::ReportAd(IAnalytics::AdAction::Show, CurrentPlacement, elapsed);
    RestorePlay();
    // rewardPending_ is deliberately not touched in this callback: a reward may arrive after the
    // ad is hidden and must still be paid.
    LoadRewardedAd();
}

void AppLovinManager::OnRewardedAdReceivedReward(const IRewardedAds::AdInfo&, const IRewardedAds::Reward&) {
    RestorePlay();
    // A show pays once: the service may report a reward twice.
    if (rewardPending_) {
        // Lowered before paying, so a repeated report that arrives while the owner runs finds
        // nothing left to pay.
        rewardPending_ = false;
        HandleReward();
        ReportingEventsManager::ReportAd(IAnalytics::AdAction::RewardReceived, CurrentPlacement, 0);
    } else {
        LogHelper::LogWarning("A reward arrived for an ad that has already paid or was not shown. Nothing is granted.");
    }
    HideBusyOverlay();
    LogHelper::Log("Rewarded ad received reward");
}

void AppLovinManager::OnRewardedAdRevenuePaid(const IRewardedAds::AdInfo& info) {
    // Only a finite revenue of 0 or more counts: a NaN would stay in the save for good.
    const float revenue = static_cast<float>(info.Revenue);
    // The test is made on the narrowed value, the one that is added: with IEEE floats a revenue of
    // 1e39 becomes infinity and is left out.
    if (std::isfinite(revenue) && revenue >= 0.0f) GameData::Data().Statistics.AdRevenue += revenue;
    LogHelper::Log("Rewarded ad received revenue");
}

} // namespace vellora
