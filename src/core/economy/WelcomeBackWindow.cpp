/*
 * Lays out and runs the window shown on return, rebuilding panels, click handlers and texts from
 * the state of IdleCashManager at every open. An open that comes with a world load leaves the
 * close buttons and the time bar to OnLoadingDone; otherwise they start right after the open.
 * Closing an earnings layout grants the pending coins. The ad and gem buttons do not hide the
 * window themselves: UpdateAfterIdleCashAdded keeps the chosen panel up and schedules the close.
 * Scene parts may be unset, as the helpers skip them.
 */
#include "core/economy/WelcomeBackWindow.h"

#include <algorithm>
#include <string>

#include "core/GameData.h"
#include "core/NumberFormat.h"
#include "core/boot/InitGame.h"
#include "core/device/PlatformHelper.h"
#include "core/economy/CurrencyManager.h"
#include "core/economy/IdleCashManager.h"
#include "core/loading/LoadingBarFillHelper.h"
#include "core/media/AudioManager.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "production/world/WorldCatalog.h"
#include "shop/AppLovinManager.h"
#include "ui/PopUpInfoBarManager.h"

namespace vellora {
namespace {

// Takes either a game object or a component, whose game object is then switched. An unset part is
// skipped.
template <class T>
void Show(const engine::Ref<T>& part, bool shown) {
    if (!part) return;
    engine::GameObject* go;
    if constexpr (std::is_same_v<T, engine::GameObject>) go = part.get();
    else go = part->gameObject();
    go->SetActive(shown);
}

// An unset part counts as hidden, so the wait for loadingOverlay in FirstWelcome cannot hang on a
// missing overlay.
template <class T>
bool Shown(const engine::Ref<T>& part) {
    if (!part) return false;
    if constexpr (std::is_same_v<T, engine::GameObject>) return part->activeSelf();
    else return part->gameObject()->activeSelf();
}

void Interactable(const engine::Ref<engine::Button>& button, bool on) {
    if (button) button->interactable = on;
}

void SetText(const engine::Ref<engine::Text>& label, std::string text) {
    if (label) label->text = std::move(text);
}

void BindClick(const engine::Ref<engine::Button>& button, engine::Action<> action) {
    if (!button) return;
    // BuildButtons binds again on every open; without the clearing, handlers would pile up and one
    // tap would run several.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(action));
}

// The label's size, made smaller when its one line would not fit its width.
void FitWidth(const engine::Ref<engine::Text>& label, float size) {
    if (!label || !(size > 0.0f)) return;
    // Measure at the full size first, so a label shrunk for an earlier amount can grow back. With
    // size 40, a needed width of 200 and 150 available, the result is 30.
    label->fontSize = size;
    const float needed = label->preferredWidth();
    const float width = label->rectTransform()->rect().width;
    if (needed > width && width > 0.0f) label->fontSize = std::floor(size * width / needed);
}

void PlaceRow(const engine::Ref<engine::RectTransform>& row, engine::Vec2 horizontal, float bottom, float top) {
    if (!row) return;
    row->SetAnchors({horizontal.x, bottom}, {horizontal.y, top});
    row->SetOffsets({0.0f, 0.0f}, {0.0f, 0.0f});
    row->gameObject()->SetActive(true);
}

// How many collect panels a layout shows.
int CollectCount(WelcomeBackWindow::WindowType type) {
    using T = WelcomeBackWindow::WindowType;
    switch (type) {
    case T::FullScreenOneButton:
    case T::HalfScreenOneButton: return 1;
    case T::FullScreenTwoButton:
    case T::HalfScreenTwoButton: return 2;
    case T::FullScreenThreeButton:
    case T::HalfScreenThreeButton: return 3;
    default: return 0;
    }
}

} // namespace

// The greetings count as full screen, so they open on fullScreenPanel and use its row anchors.
bool WelcomeBackWindow::IsFullScreen(WindowType type) {
    return type == WindowType::FullScreenOneButton || type == WindowType::FullScreenTwoButton ||
           type == WindowType::FullScreenThreeButton || IsInitial(type);
}

bool WelcomeBackWindow::OpenFullScreen() {
    const WelcomeBackWindow* w = instance.get();
    return w && w->IsOpen() && IsFullScreen(w->currentType.first);
}

// Spreads the panels with equal gaps g between them and at both edges. Two panels of 0.33 leave
// gaps of 0.34 / 3, about 0.113, so the first spans 0.113 to 0.443 and the second 0.557 to 0.887.
// Three panels narrow to 0.25 each, with gaps of 0.0625.
engine::Vec2 WelcomeBackWindow::CollectAnchors(int position, int count) {
    const float n = static_cast<float>(std::max(count, 1));
    const float p = static_cast<float>(position);
    const float w = count == 3 ? 0.25f : 0.33f;
    const float g = (1.0f - w * n) / (n + 1.0f);
    return {w * (p - 1.0f) + g * p, w * p + g * p};
}

void WelcomeBackWindow::Awake() {
    ClaimInstance(false, false);
    // Read before FitWidth first changes it. Without the label the size stays 0 and FitWidth
    // leaves the coin texts alone.
    if (simpleCoinText) coinFontSize_ = simpleCoinText->fontSize;
}

void WelcomeBackWindow::OnEnable() {
    InitGame::OnLoadingDoneEvent.Add(this, &WelcomeBackWindow::OnLoadingDone);
    // Keeps the cover over the ad button current while the window is enabled; an ad that loads
    // while it is disabled is picked up by BuildButtons at the next open.
    AppLovinManager::OnRewardedAdLoadedEvent.Add(this, &WelcomeBackWindow::UpdateAdButton);
}

void WelcomeBackWindow::OnDisable() {
    InitGame::OnLoadingDoneEvent.Remove(this, &WelcomeBackWindow::OnLoadingDone);
    AppLovinManager::OnRewardedAdLoadedEvent.Remove(this, &WelcomeBackWindow::UpdateAdButton);
}

// Both calls return at once when the window is not open, so a load that ends without it changes
// nothing here.
void WelcomeBackWindow::OnLoadingDone() {
    MakeCloseAvailable();
    InitTimeBar();
}

void WelcomeBackWindow::Open(bool loadingWorld, Layout type) {
    currentType = type;
    openedLoadingWorld = loadingWorld;
    Open();
    if (!loadingWorld) {
        // These two must follow Open(), which stops a running close timer and sets both bars back
        // to empty.
        MakeCloseAvailable();
        InitTimeBar();
    }
    if (IsInitial(type.first)) {
        Show(firstWelcomeTapToClose, false);
        Show(newWorldTapToClose, false);
        StopCoroutine(firstWelcome_);
        firstWelcome_ = StartCoroutine(FirstWelcome());
    }
}

void WelcomeBackWindow::Open() {
    // A layout shown again starts its timelines afresh.
    StopCoroutine(closeAvailability_);
    StopCoroutine(firstWelcome_);
    BuildLayout();
    BuildButtons();
    BuildTexts();
    ActivateWindow();
}

void WelcomeBackWindow::BuildLayout() {
    const WindowType type = currentType.first;
    const bool full = IsFullScreen(type);
    Show(fullScreenPanel, full);
    Show(halfScreenPanel, !full);
    Show(firstWelcomePanel, type == WindowType::InitialNewUser);
    Show(newWorldPanel, type == WindowType::InitialNewWorld);

    Show(timeBarPanel, currentType.second != TimeBarType::None);
    // On a world load the bars wait for the end of loading, so they are emptied here to keep the
    // last open's fill from showing until then.
    if (timeFill) timeFill->FillBarInstant(0.0f);
    if (freeTimeFill) freeTimeFill->FillBarInstant(0.0f);
    PlaceRows(full);

    const int count = CollectCount(type);
    Show(simplePanel, count >= 1);
    Show(adPanel, count >= 2);
    Show(gemPanel, count >= 3);
    if (count >= 1) PlaceCollectPanel(simplePanel, 1, count);
    if (count >= 2) PlaceCollectPanel(adPanel, 2, count);
    if (count >= 3) PlaceCollectPanel(gemPanel, 3, count);
}

void WelcomeBackWindow::PlaceRows(bool full) {
    const engine::Ref<engine::GameObject>& panel = full ? fullScreenPanel : halfScreenPanel;
    engine::Vec2 horizontal{0.0f, 1.0f};
    if (panel) {
        const engine::RectTransform* rt = panel->GetComponent<engine::RectTransform>();
        if (rt) horizontal = {rt->anchorMin().x, rt->anchorMax().x};
    }
    const RowAnchors idle = full ? fullIdleTimeAnchors : halfIdleTimeAnchors;
    const RowAnchors earnings = full ? fullEarningsAnchors : halfEarningsAnchors;
    const RowAnchors bar = full ? fullTimeBarAnchors : halfTimeBarAnchors;
    PlaceRow(idleTimeRow, horizontal, idle.x, idle.y);
    PlaceRow(earningsRow, horizontal, earnings.x, earnings.y);
    PlaceRow(timeBarRow, horizontal, bar.x, bar.y);
    // The overlay covers the lower part of the earnings row and a little below it: the full-screen
    // row from 0.28 to 0.54 gives 0.25 to about 0.376.
    PlaceRow(loadingOverlayRow, horizontal, earnings.x - 0.03f, earnings.x + 0.37f * (earnings.y - earnings.x));
}

void WelcomeBackWindow::PlaceCollectPanel(engine::RectTransform* panel, int position, int count) {
    if (!panel) return;
    const engine::Vec2 x = CollectAnchors(position, count);
    panel->SetAnchors({x.x, 0.0f}, {x.y, 1.0f});
    panel->SetOffsets({0.0f, 0.0f}, {0.0f, 0.0f});
    panel->gameObject()->SetActive(true);
}

void WelcomeBackWindow::BuildButtons() {
    // The close buttons start out of reach, two of them hidden and the greetings' two not
    // interactable, until CloseAvailability releases them.
    Show(fullScreenCloseButton, false);
    Show(halfScreenCloseButton, false);
    Interactable(firstWelcomeCloseButton, false);
    Interactable(newWorldCloseButton, false);
    Show(simpleLoadingIndicator, true);
    Show(loadingOverlay, true);
    Show(newWorldLoadingOverlay, true);

    // The greetings have no income to grant: every way out of them ends the
    // process without a grant.
    const bool initial = IsInitial(currentType.first);
    const auto close =
        initial ? engine::Bind(this, &WelcomeBackWindow::BaseClose) : engine::Bind(this, &WelcomeBackWindow::Close);
    BindClick(fullScreenCloseButton, close);
    BindClick(halfScreenCloseButton, close);
    BindClick(firstWelcomeCloseButton, engine::Bind(this, &WelcomeBackWindow::BaseClose));
    BindClick(newWorldCloseButton, engine::Bind(this, &WelcomeBackWindow::BaseClose));
    BindClick(simpleButton, engine::Bind(this, &WelcomeBackWindow::CollectClick));
    BindClick(adButton, engine::Bind(this, &WelcomeBackWindow::AdCollectClick));
    BindClick(adNotLoadedButton, [] {
        if (PopUpInfoBarManager::instance) PopUpInfoBarManager::instance->Init(PopUpInfoBarManager::Message::AdLoading);
    });
    BindClick(gemButton, engine::Bind(this, &WelcomeBackWindow::GemCollectClick));

    Show(simpleButton, true);
    Show(adButton, true);
    Show(gemButton, true);
    const bool effects = PlatformHelper::Performance::BetterGraphicsEnabled();
    Show(adSparkle, effects);
    Show(adShine, effects);
    Show(gemSparkle, effects);
    Show(gemShine, effects);
    UpdateAdButton();
}

void WelcomeBackWindow::UpdateAdButton() {
    // The cover also shows when there is no ad manager, where a tap on the ad button itself would
    // do nothing.
    Show(adNotLoadedButton, !AppLovinManager::instance || !AppLovinManager::IsRewardedAdReady());
}

void WelcomeBackWindow::BuildTexts() {
    const double pending = IdleCashManager::CurrentIdleCash;
    // The doubled and fourfold amounts are only previews: CurrentIdleCash is not changed here, and
    // AddIdleCash applies the factor when it grants.
    SetText(simpleCoinText, NumberFormat::Default(pending));
    SetText(adCoinText, NumberFormat::Default(2.0 * pending));
    SetText(gemCoinText, NumberFormat::Default(4.0 * pending));
    // Big amounts in narrow panels.
    for (const auto* coins : {&simpleCoinText, &adCoinText, &gemCoinText}) FitWidth(*coins, coinFontSize_);
    if (gemPriceText) {
        gemPriceText->text = std::to_string(IdleCashManager::IdleCashGemPrice);
        gemPriceText->color = CurrencyManager::CanBuyWithGems(IdleCashManager::IdleCashGemPrice)
                                  ? engine::Color::white()
                                  : engine::Color::FromBytes(235, 60, 50);
    }
    // This is the whole absence, while the time bar stops at the cap: after five hours away the
    // text covers five hours and the bar stands at three.
    SetText(idleTimeText, NumberFormat::TimeStringFromTimeSpanAbb(IdleCashManager::IdleTime));
    const int world = GameData::CurrentWorldID();
    SetText(idleTimeDescriptionText, "There was some serious business going on at " + WorldCatalog::WorldName(world) +
                                         " while you were away for:");
    // Zero income is checked first, so its note wins over the boost note.
    if (pending == 0.0) {
        SetText(noteText, "Note: Earnings are 0 if not automated.");
        Show(notePanel, true);
    } else if (IdleCashManager::IdleHadDiscountedBoost) {
        SetText(noteText, "Note: All boosts are included.");
        Show(notePanel, true);
    } else {
        Show(notePanel, false);
    }
    SetText(newWorldNameText, WorldCatalog::WorldName(world));
    SetText(newWorldSubtitleText, "NEW WORLD #" + std::to_string(world));
    if (newWorldIcon && currentType.first == WindowType::InitialNewWorld)
        newWorldIcon->sprite = WorldCatalog::WorldIcon(world);
}

void WelcomeBackWindow::MakeCloseAvailable() {
    if (!IsOpen()) return;
    // Only one timer may run; a repeated call starts the delay again.
    StopCoroutine(closeAvailability_);
    closeAvailability_ = StartCoroutine(CloseAvailability());
}

// The overlays go as soon as the window is active, the close buttons come only after the delay.
// FirstWelcome waits for loadingOverlay to go, so the greetings' hints depend on this routine too.
engine::Routine WelcomeBackWindow::CloseAvailability() {
    while (!gameObject()->activeInHierarchy()) co_await engine::NextFrame{};
    Show(loadingOverlay, false);
    Show(newWorldLoadingOverlay, false);
    co_await engine::WaitSeconds{CloseAvailableDelay};
    Show(fullScreenCloseButton, true);
    Show(halfScreenCloseButton, true);
    Show(loadingOverlay, false);
    Show(newWorldLoadingOverlay, false);
    Show(simpleLoadingIndicator, false);
    Interactable(firstWelcomeCloseButton, true);
    Interactable(newWorldCloseButton, true);
}

// The hints need both the delay and the end of loading: if loading takes 6 s they appear after
// that, not at 4 s, because loadingOverlay stays up until CloseAvailability hides it.
engine::Routine WelcomeBackWindow::FirstWelcome() {
    while (!gameObject()->activeInHierarchy()) co_await engine::NextFrame{};
    co_await engine::WaitSeconds{FirstWelcomeHintDelay};
    while (Shown(loadingOverlay)) co_await engine::NextFrame{};
    Show(firstWelcomeTapToClose, true);
    Show(newWorldTapToClose, true);
}

void WelcomeBackWindow::InitTimeBar() {
    if (currentType.second == TimeBarType::None || !IsOpen()) return;
    // The cap is 10800 s on a bar of 43200 s, so this fill ends at 0.25 at most, the mark the
    // free-time fill reaches; 5400 s away gives 0.125.
    const double capped = IdleCashManager::IdleTimeClamped().TotalSeconds();
    if (timeFill)
        timeFill->FillBarAnimated(static_cast<float>(capped / IdleCashManager::MaxIdleTimePurchase), TimeFillSeconds,
                                  true);
    if (freeTimeFill)
        freeTimeFill->FillBarAnimated(static_cast<float>(IdleCashManager::MaxIdleTimeFree) /
                                          static_cast<float>(IdleCashManager::MaxIdleTimePurchase),
                                      FreeTimeFillSeconds, true);
}

void WelcomeBackWindow::Close() {
    // AddIdleCash does nothing once no income is pending, so a close button tapped while a delayed
    // close is waiting cannot lead to a second grant.
    IdleCashManager::AddIdleCash(false);
    // Hide calls the base class's Close by name; a plain call to Close would come back here
    // without end.
    Hide();
}

void WelcomeBackWindow::BaseClose() {
    IdleCashManager::ReportInitWorldClose();
    Hide();
}

// Hiding stops every routine of the window, a pending delayed close among them.
void WelcomeBackWindow::Hide() { WindowBase::Close(); }

void WelcomeBackWindow::CollectClick() { Close(); }

void WelcomeBackWindow::AdCollectClick() {
    // Nothing is granted or hidden at the tap; after the reward, UpdateAfterIdleCashAdded changes
    // the window.
    if (AppLovinManager::instance) AppLovinManager::instance->ShowWelcomeBackAd();
}

void WelcomeBackWindow::GemCollectClick() {
    if (CurrencyManager::CanBuyWithGems(IdleCashManager::IdleCashGemPrice)) {
        IdleCashManager::PurchaseIdleWithGems();
        return;
    }
    if (PopUpInfoBarManager::instance) PopUpInfoBarManager::instance->Init(PopUpInfoBarManager::Message::NotEnoughGems);
}

void WelcomeBackWindow::UpdateAfterIdleCashAdded() {
    // Nothing shown to update: grant now rather than never.
    if (!IsOpen()) {
        IdleCashManager::AddIdleCash(false);
        return;
    }
    // All collect buttons go at once, so no other way to collect can be chosen during the last
    // second.
    Show(simpleButton, false);
    Show(adButton, false);
    Show(adNotLoadedButton, false);
    Show(gemButton, false);
    if (IdleCashManager::IdleHasBeenDoubled) {
        AudioManager::Play(AudioManager::Type::AdReward);
        Show(simplePanel, false);
        Show(gemPanel, false);
        // Position 1 of 1 centres the panel, from 0.335 to 0.665.
        PlaceCollectPanel(adPanel, 1, 1);
    } else if (IdleCashManager::IdleHasBeenGemed) {
        AudioManager::Play(AudioManager::Type::AdReward);
        Show(simplePanel, false);
        Show(adPanel, false);
        PlaceCollectPanel(gemPanel, 1, 1);
    }
    // The delayed close grants the coins, so the doubled or gem mark must still be set when it
    // runs.
    CloseIn(1.0f);
}

} // namespace vellora
