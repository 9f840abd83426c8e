/*
 * Fills the dialog for one offer type and turns its buttons into calls on AdOfferManager. Open
 * sets the texts, colours and tap actions; the watch and free buttons go straight to the manager,
 * while the miss-out button goes through Close. Close first settles an offer that is still
 * staying, by a grant or a miss, then closes the base window unless a nested Close has done so.
 * The loading button is refreshed on opening and on the ad-loaded event while the dialog is
 * enabled.
 */
#include "shop/AdOfferWindow.h"

#include "core/NumberFormat.h"
#include "core/device/PlatformHelper.h"
#include "core/media/SpriteLoader.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "production/locks/ProgressLockCatalog.h"
#include "shop/AdOfferManager.h"
#include "shop/AppLovinManager.h"
#include "ui/PopUpInfoBarManager.h"

namespace vellora {
namespace {

using Type = AdOfferCatalog::Type;
using State = AdOfferManager::State;

void SetShown(const engine::Ref<engine::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}

// Open wires the same buttons each time it runs, so the old listeners go first; otherwise one tap
// after a second opening would run two actions.
void OnTap(const engine::Ref<engine::Button>& button, engine::Action<> action) {
    if (!button) return;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(action));
}

// Both range tests rest on the numeric values of the catalogue's enum, 0 to 3 and 4 to 7.
// Renumbering it would send types to the wrong cycle here and in Close.
bool IsCurrency(Type t) { return static_cast<int>(t) >= 0 && static_cast<int>(t) <= 3; }
bool IsBottleneck(Type t) { return static_cast<int>(t) >= 4 && static_cast<int>(t) <= 7; }

AdOfferManager* Manager() { return AdOfferManager::instance.get(); }

// The offer still waits for the player: a paid or missed one is leaving.
bool Staying(Type t) {
    const AdOfferManager* m = Manager();
    // Without a manager nothing counts as staying, so Close can use the manager untested once this
    // has returned true.
    if (!m) return false;
    if (t == Type::NightSkip) return m->nightSkipAdState == State::Staying;
    const auto& cycle = IsCurrency(t) ? m->statePerTypeCycleCurrency : m->statePerTypeCycleBottleneck;
    const auto it = cycle.find(t);
    return it != cycle.end() && it->second.state == State::Staying;
}

} // namespace

void AdOfferWindow::Open(Type offerType) {
    type = offerType;
    if (titleText) titleText->text = AdOfferCatalog::GetNameByType(type);
    if (descriptionText) descriptionText->text = AdOfferCatalog::GetDescriptionByType(type);
    const bool nightFree = !ProgressLockCatalog::CanShowNightSkipAd();
    SetShown(freeOverlay, type == Type::FreeCoins);
    SetShown(freeNightOverlay, type == Type::NightSkip && nightFree);

    // Not a plain dismissal: while the offer is staying, Close also takes a free gift or records a
    // miss.
    OnTap(missOutButton, [this] { Close(); });
    OnTap(adLoadingButton, [] {
        if (PopUpInfoBarManager::instance) PopUpInfoBarManager::instance->Init(PopUpInfoBarManager::Message::AdLoading);
    });
    OnTap(freeButton, [] {
        if (AdOfferManager* m = Manager()) m->HandleCurrencyRewardedCallback();
    });
    OnTap(freeNightButton, [] {
        if (AdOfferManager* m = Manager()) m->HandleNightSkipRewardedCallback();
    });
    // Loads that finished while the dialog was disabled were not heard, so readiness is read
    // afresh here.
    RefreshAdButton();

    // These defaults are the night skip's look and action; the two branches below replace them for
    // the other types.
    const char* banner = "title_bg_purple";
    const char* button = "Button_Purple";
    std::string number = "INSTANT MORNING";
    engine::Action<> watch = [] {
        if (AdOfferManager* m = Manager()) m->ShowNightSkipAd();
    };
    if (IsCurrency(type)) {
        banner = "title_bg_green";
        button = "Button_Green";
        double amount = 0.0;
        // The amount is read once per opening and stays 0 if there is no manager or no entry for
        // the type.
        if (const AdOfferManager* m = Manager())
            if (const auto it = m->statePerTypeCycleCurrency.find(type); it != m->statePerTypeCycleCurrency.end())
                amount = it->second.amount;
        number = NumberFormat::NoDecimals(amount);
        watch = [] {
            if (AdOfferManager* m = Manager()) m->ShowCurrencyAd();
        };
    } else if (IsBottleneck(type)) {
        banner = "title_bg_orange";
        button = "Button_Orange";
        // The cast keeps the label short: a factor of 2.0 reads "x2", where std::to_string on a
        // floating-point value would give "x2.000000".
        number = "x" + std::to_string(static_cast<int>(AdOfferCatalog::BottleneckBoostFactor));
        watch = [] {
            if (AdOfferManager* m = Manager()) m->ShowBottleneckAd();
        };
    }
    if (titleBanner) titleBanner->sprite = SpriteLoader::GetSpriteByName(banner);
    if (adButton) {
        if (auto* image = adButton->gameObject()->GetComponent<engine::Image>())
            image->sprite = SpriteLoader::GetSpriteByName(button);
    }
    OnTap(adButton, std::move(watch));
    if (numberText) numberText->text = number;

    const auto icon = AdOfferCatalog::GetAdIconByType(type);
    if (numberIcon) numberIcon->sprite = SpriteLoader::GetSpriteByName(icon.value_or(""));
    if (numberBackground) numberBackground->color = AdOfferCatalog::GetBackgroundColorByType(type);
    const bool sparkles = PlatformHelper::Performance::BetterGraphicsEnabled();
    SetShown(sparkleAnimation, sparkles);
    SetShown(shineAnimation, sparkles);
    WindowBase::Open();
}

void AdOfferWindow::RefreshAdButton() {
    const bool ready = AppLovinManager::instance && AppLovinManager::IsRewardedAdReady();
    if (adLoadingButton) adLoadingButton->gameObject()->SetActive(!ready);
}

void AdOfferWindow::Close() {
    // The manager closes the window after a reward or a miss-out it made
    // itself; the offer is leaving then and nothing more may happen to it.
    if (closing_ || !Staying(type)) {
        // True only for a call nested inside the handler below, which tells the outer Close that
        // the window is already closed.
        closedByEffect_ = closing_;
        WindowBase::Close();
        return;
    }
    // Raised before the handler runs, so a Close made from inside it takes the short path above
    // instead of settling the offer again.
    closing_ = true;
    closedByEffect_ = false;
    AdOfferManager* m = Manager();
    // The gift is tested ahead of the general currency case, which would miss it out. For the
    // night skip the lock is asked again now, not remembered from Open: with an ad possible
    // closing is a miss, otherwise the free skip is granted.
    if (type == Type::FreeCoins) m->HandleCurrencyRewardedCallback();
    else if (IsCurrency(type)) m->MissOutOnCurrencyOffer();
    else if (IsBottleneck(type)) m->MissOutOnBottleneckOffer();
    else if (ProgressLockCatalog::CanShowNightSkipAd()) m->MissOutOnNightSkipOffer();
    else m->HandleNightSkipRewardedCallback();
    closing_ = false;
    if (!closedByEffect_) WindowBase::Close();
}

void AdOfferWindow::CloseAfterAd() { WindowBase::Close(); }

void AdOfferWindow::OnEnable() { AppLovinManager::OnRewardedAdLoadedEvent.Add(this, &AdOfferWindow::RefreshAdButton); }

void AdOfferWindow::OnDisable() {
    AppLovinManager::OnRewardedAdLoadedEvent.Remove(this, &AdOfferWindow::RefreshAdButton);
}

} // namespace vellora
