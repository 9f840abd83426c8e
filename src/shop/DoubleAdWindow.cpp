/*
 * Runs the double-income window from its opening, from taps and from events. Open wires the
 * buttons, then refreshes the bars, the ad button and the daily bonus panel from BoostManager,
 * GameData and AppLovinManager, so the window keeps little state of its own. A tap on the ad
 * button goes one of two ways: while Statistics.UsedFreeDouble is false it plays the title bar's
 * animation and then grants the boost here; afterwards it asks AppLovinManager for an ad. Ad loads
 * and local time ticks repeat the refreshes while the window is enabled.
 */
#include "shop/DoubleAdWindow.h"

#include "champions/boxes/BoxPreviewWindow.h"
#include "champions/items/ItemManager.h"
#include "core/GameData.h"
#include "core/NumberFormat.h"
#include "core/boot/InitGame.h"
#include "core/device/PlayerPrefs.h"
#include "core/loading/LoadingBarFillHelper.h"
#include "core/time/ServerTimeManager.h"
#include "core/time/TimeReduceHelper.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "production/boosts/BoostCatalog.h"
#include "production/boosts/BoostManager.h"
#include "shop/AppLovinManager.h"
#include "ui/PopUpInfoBarManager.h"
#include "ui/TitleBarUI.h"

namespace vellora {
namespace {

using Message = PopUpInfoBarManager::Message;

void Say(Message message) {
    if (PopUpInfoBarManager::instance) PopUpInfoBarManager::instance->Init(message);
}

// Replaces the button's handlers instead of adding to them. Open and UpdateAdBonusPanel can run
// many times on the same buttons, and stacked handlers would run the action several times per tap.
void OnTap(const engine::Ref<engine::Button>& button, engine::Action<> action) {
    if (!button) return;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(action));
}

void SetShown(const engine::Ref<engine::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}

void SetShown(engine::Component* c, bool shown) {
    if (c) c->gameObject()->SetActive(shown);
}

bool AdReady() { return AppLovinManager::instance && AppLovinManager::IsRewardedAdReady(); }

bool UsedFreeDouble() { return GameData::Data().Statistics.UsedFreeDouble; }

} // namespace

void DoubleAdWindow::Open() {
    OnTap(adButton, [this] { AdClick(); });
    OnTap(adLoadingButton, [] { Say(Message::AdLoading); });
    OnTap(adMaxButton, [] { Say(Message::DoubleAdMax); });
    SaveGameManager::PlayerPrefs::ReportVisistedDoubleAd();
    if (rewardDisplayPanel) rewardDisplayPanel->transform()->SetLocalScale(engine::Vec3::one());
    SetShown(buttonOverlay, false);
    WindowBase::Open();
    RefreshTimedElements();
    RefreshAdButton();
    UpdateAdBonusPanel();
}

void DoubleAdWindow::RefreshTimedElements() {
    const float r = BoostManager::DoubleAdTimeRemaining();
    if (currentAdTime) currentAdTime->text = NumberFormat::TimeStringFromSecondsAbb(r);
    const int g = BoostCatalog::DoubleAdTimeS();
    // Both bars share the 36000 s span. With 9000 s left and a 3600 s gain, this one goes to 0.25
    // and the next one to 0.35, the level after one more boost.
    if (boostTimeBar) boostTimeBar->FillBarAnimated(r / BarSpanS, 0.5f, false);
    if (nextBoostTimeBar) nextBoostTimeBar->FillBarInstant((r + static_cast<float>(g)) / BarSpanS);
    for (engine::Image* marker : {gainTime1.get(), gainTime2.get(), gainTime3.get()})
        if (marker) marker->color = MarkerGrey;
    // A gain of 1800 s picks the first marker, 3600 s the second and any other value the third.
    // The loop above greys all three first, so a changed gain leaves just one green.
    engine::Image* active = g == 1800 ? gainTime1.get() : g == 3600 ? gainTime2.get() : gainTime3.get();
    if (active) active->color = MarkerGreen;
    if (GameData::AdOffer().AdBoxBonusAvailable <= 0 && nextBonusIn) {
        // The countdown runs to one day after the last cycle reset, measured in server time: 18
        // hours after the reset it shows 6 hours.
        const engine::DateTime next = GameData::AdOffer().UtcLastCycleReset.AddDays(1);
        nextBonusIn->text =
            "Next bonus in " + NumberFormat::TimeStringFromTimeSpanAbb(next - ServerTimeManager::ServerTime());
    }
}

void DoubleAdWindow::RefreshAdButton() {
    const bool used = UsedFreeDouble();
    SetShown(adButtonAdIcon, used);
    SetShown(adButtonFreeIcon, !used);
    // 34200 s is the 36000 s span less 1800 s. From there on the max button is shown, whose tap
    // gives a message, and the ad check below is skipped.
    if (BoostManager::DoubleAdTimeRemaining() >= MaxedFromS) {
        SetShown(adMaxButton.get(), true);
        return;
    }
    SetShown(adMaxButton.get(), false);
    SetShown(adLoadingButton.get(), !AdReady());
}

void DoubleAdWindow::AdClick() {
    if (UsedFreeDouble()) {
        if (AppLovinManager::instance) AppLovinManager::instance->ShowDoubleIncomeAd();
        return;
    }
    // A second tap while the first free double runs (the window closed and
    // opened again meanwhile) would grant it twice.
    if (freeDoublePending_) return;
    // Set before the animation starts: without a title bar, done runs inside this very call and
    // FreeDoubleGranted clears the flag, so setting it later would leave it stuck.
    freeDoublePending_ = true;
    SetShown(buttonOverlay, true);
    // The animation may finish after this window is gone, so the callback holds a Ref and checks
    // it rather than using a bare this.
    engine::Ref<DoubleAdWindow> self(this);
    auto done = [self] {
        if (self) self->FreeDoubleGranted();
    };
    if (TitleBarUI::instance) TitleBarUI::instance->StartDoubleBoostIntroAnimation(rewardDisplayPanel.get(), done);
    else done();
}

void DoubleAdWindow::FreeDoubleGranted() {
    freeDoublePending_ = false;
    // Checked again because time has passed since the tap. The statistic limits the free boost to
    // one grant, and the refresh below reads it to swap the free icon for the ad icon.
    if (!UsedFreeDouble()) {
        GameData::Data().Statistics.UsedFreeDouble = true;
        BoostManager::ProcessDoubleBoostAd();
    }
    RefreshTimedElements();
    RefreshAdButton();
    SetShown(buttonOverlay, false);
    if (gameObject()->activeInHierarchy()) StartCoroutine(SettleRewardDisplay());
    else if (rewardDisplayPanel) rewardDisplayPanel->transform()->SetLocalScale(engine::Vec3::one());
}

engine::Routine DoubleAdWindow::SettleRewardDisplay() {
    co_await engine::WaitSeconds{1.0f};
    if (rewardDisplayPanel) rewardDisplayPanel->transform()->SetLocalScale(engine::Vec3::one());
}

void DoubleAdWindow::UpdateAdBonusPanel() {
    OnTap(bonusBoxButton, [] {
        if (BoxPreviewWindow::instance) BoxPreviewWindow::instance->Open("BigBox", false);
    });
    const auto& counters = GameData::AdOffer();
    if (counters.AdBoxBonusAvailable > 0) {
        OnTap(claimBonusButton, [this] { ClaimBonus(); });
        SetShown(bonusInProgressPanel, true);
        SetShown(bonusWaitForNextPanel, false);
        if (bonusBoxImage) bonusBoxImage->color = engine::Color::white();
        // Check i needs i + 1 watched ads: with 3 watched, checks 0 to 2 are shown and later ones
        // hidden.
        for (size_t i = 0; i < bonusChecks.size(); ++i)
            SetShown(bonusChecks[i], counters.DailyDoubleAdsWatched >= static_cast<int>(i) + 1);
        const bool earned = counters.DailyDoubleAdsWatched >= AdsForBonus;
        if (bonusBoxButton) bonusBoxButton->interactable = !earned;
        SetShown(claimBonusButton.get(), earned);
    } else {
        if (bonusBoxButton) bonusBoxButton->interactable = true;
        SetShown(bonusInProgressPanel, false);
        SetShown(bonusWaitForNextPanel, true);
        if (bonusBoxImage) bonusBoxImage->color = engine::Color(1, 1, 1, 0.4f);
    }
}

void DoubleAdWindow::ClaimBonus() {
    auto& counters = GameData::AdOffer();
    // A second tap before the panel hides its button must not grant again.
    if (counters.AdBoxBonusAvailable <= 0 || counters.DailyDoubleAdsWatched < AdsForBonus) return;
    // Cleared before the refreshes: UpdateAdBonusPanel then switches to the waiting panel, and
    // RefreshTimedElements fills in the countdown, which it skips while the counter is above 0.
    counters.AdBoxBonusAvailable = 0;
    ItemManager::GrantReward({"BigBox", 1});
    UpdateAdBonusPanel();
    RefreshTimedElements();
}

// Registered from Start to OnDestroy rather than with OnEnable, so a world reset also reaches the
// window while it is disabled. The flag keeps the removal paired with this Add if OnDestroy runs
// without Start.
void DoubleAdWindow::Start() {
    InitGame::OnGlobalWorldResetEvent.Add(this, &DoubleAdWindow::OnWorldReset);
    listeningToReset_ = true;
}

void DoubleAdWindow::OnDestroy() {
    if (listeningToReset_) InitGame::OnGlobalWorldResetEvent.Remove(this, &DoubleAdWindow::OnWorldReset);
}

void DoubleAdWindow::OnEnable() {
    AppLovinManager::OnRewardedAdLoadedEvent.Add(this, &DoubleAdWindow::RefreshAdButton);
    TimeReduceHelper::OnLocalTimeUpdatedEvent.Add(this, &DoubleAdWindow::OnLocalTick);
}

void DoubleAdWindow::OnDisable() {
    AppLovinManager::OnRewardedAdLoadedEvent.Remove(this, &DoubleAdWindow::RefreshAdButton);
    TimeReduceHelper::OnLocalTimeUpdatedEvent.Remove(this, &DoubleAdWindow::OnLocalTick);
}

void DoubleAdWindow::OnLocalTick() {
    RefreshAdButton();
    RefreshTimedElements();
}

// Touches the visuals and no counters; the next tick or Open redraws them from the current data.
void DoubleAdWindow::OnWorldReset() {
    for (engine::Image* marker : {gainTime1.get(), gainTime2.get(), gainTime3.get()})
        if (marker) marker->color = MarkerGrey;
    if (boostTimeBar) boostTimeBar->FillBarInstant(0.0f);
    if (nextBoostTimeBar) nextBoostTimeBar->FillBarInstant(0.0f);
}

} // namespace vellora
