/*
 * Chooses which panels the window shows from the stored export order and fills them. Time and
 * order events both lead to UpdateTimed, which first lets UpdateState pick the state and then
 * refreshes the countdown or the delivery controls. Products, cards and avatars are built only
 * when the state changes, so repeated events stay cheap and keep the offer being browsed. Open
 * sets the state back to Undefined to force such a build. The frame update moves nothing but the
 * transport bar, and clicks that change the order are passed to ExportOrderHandler.
 */
#include "stations/orders/ExportOrderWindow.h"

#include <algorithm>

#include "champions/items/ItemCatalog.h"
#include "core/CoroutineHelper.h"
#include "core/GameData.h"
#include "core/NumberFormat.h"
#include "core/economy/CurrencyManager.h"
#include "core/loading/LoadingBarFillHelper.h"
#include "core/media/AudioManager.h"
#include "core/time/ServerTimeManager.h"
#include "core/time/TimeReduceHelper.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "production/orders/ExportOrderCatalog.h"
#include "production/orders/ExportOrderHandler.h"
#include "production/world/WorldCatalog.h"
#include "shop/AppLovinManager.h"
#include "stations/orders/ExportOrderAvatarUI.h"
#include "stations/orders/ExportOrderIncomingUI.h"
#include "stations/orders/ExportOrderWindowProductUI.h"
#include "ui/PopUpInfoBarManager.h"
#include "ui/layout/AutoScrollHelper.h"

namespace vellora {
namespace {

template <class T>
void Show(T* part, bool shown) {
    if (part) part->gameObject()->SetActive(shown);
}
// A GameObject pointer fits the template equally well, and the non-template overload wins, so
// gameObject() is not asked of a GameObject.
void Show(engine::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}

// The message is dropped when there is no info bar instance.
void ShowInfo(PopUpInfoBarManager::Message message) {
    if (PopUpInfoBarManager::instance) PopUpInfoBarManager::instance->Init(message);
}

constexpr engine::Color kRewardTitle = engine::Color::FromBytes(12, 45, 74, 255);
// Used for doubled coin rewards only; BuildOrder sets the normal colour first.
constexpr engine::Color kRewardTitleDoubled = engine::Color::FromBytes(77, 14, 106, 255);
constexpr engine::Color kArrowOn{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color kArrowDimmed{1.0f, 1.0f, 1.0f, 0.5f};

} // namespace

// Every Add here needs its Remove in OnDisable with the same event and method. Order changes share
// UpdateTimed with the clock, so both take the same path through the states.
void ExportOrderWindow::OnEnable() {
    TimeReduceHelper::OnLocalTimeUpdatedEvent.Add(this, &ExportOrderWindow::UpdateTimed);
    ExportOrderHandler::OnOrderChangeEvent.Add(this, &ExportOrderWindow::UpdateTimed);
    CurrencyManager::OnCredibilityChangedEvent.Add(this, &ExportOrderWindow::UpdateCredibilityAnimated);
}

// While disabled, the window hears none of these events; Open makes up for it by forcing a full
// build and setting the credibility bar again.
void ExportOrderWindow::OnDisable() {
    TimeReduceHelper::OnLocalTimeUpdatedEvent.Remove(this, &ExportOrderWindow::UpdateTimed);
    ExportOrderHandler::OnOrderChangeEvent.Remove(this, &ExportOrderWindow::UpdateTimed);
    CurrencyManager::OnCredibilityChangedEvent.Remove(this, &ExportOrderWindow::UpdateCredibilityAnimated);
}

// Runs each frame so the bar moves between events. UpdateInProgress raises the flag once all docks
// are done; Open and the states without an order lower it.
void ExportOrderWindow::Update() {
    if (!processTransportFill || !transportingBar) return;
    if (const ExportOrderHandler* handler = ExportOrderHandler::Instance())
        transportingBar->FillBarInstant(handler->GetTransportProgress());
}

void ExportOrderWindow::OnApplicationPause(bool paused) {
    if (paused) Close();
}

// Puts the window back to its first offer and an empty credibility bar before showing it. The
// state must be reset before UpdateTimed runs, or an unchanged state would return early and keep
// the old content.
void ExportOrderWindow::Open() {
    incomingOrderPrefabs.clear();
    incomingOrderAvatarPrefabs.clear();
    if (credibilityBar) credibilityBar->FillBarInstant(0.0f);
    currentDisplayedIncomingOfferID = 1;
    if (newOrderScroll && newOrderScroll->content) newOrderScroll->content->SetAnchoredPosition({0.0f, 0.0f});
    processTransportFill = false;
    // Clears the old listeners before adding one, since Open runs many times on the same buttons
    // and a click would otherwise act once per opening.
    auto replace = [this](engine::Button* button, void (ExportOrderWindow::*click)()) {
        if (!button) return;
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener(engine::Bind(this, click));
    };
    replace(nextButton.get(), &ExportOrderWindow::IncomingNextClick);
    replace(previousButton.get(), &ExportOrderWindow::IncomingPreviousClick);
    replace(claimButton.get(), &ExportOrderWindow::ClaimButtonClick);
    replace(cancelButton.get(), &ExportOrderWindow::CancelButtonClick);
    // UpdateState never picks Undefined, so its next comparison is sure to differ and the panels
    // are built.
    currentState = State::Undefined;
    WindowBase::Open();
    UpdateTimed();
    UpdateCredibility(true);
}

void ExportOrderWindow::UpdateCredibility(bool instant) {
    const int needed = WorldCatalog::GetWorldConfig(GameData::CurrentWorldID() + 1).CredibilityNeeded;
    const int credibility = GameData::Credibility();
    if (credibilityAmountText)
        credibilityAmountText->text = std::to_string(credibility) + " / " + std::to_string(needed);
    // The text is written even when nothing is needed, but the bar is skipped then, as the share
    // would divide by zero. With 30 of 120 the share is 0.25.
    if (needed <= 0 || !credibilityBar) return;
    const float share = static_cast<float>(credibility) / static_cast<float>(needed);
    if (instant) credibilityBar->FillBarInstant(share);
    else credibilityBar->FillBarAnimated(share, 0.5f, false);
}

// Tests in order of priority: a running order hides waiting offers, and offers that are due show
// even without a connection. Being online matters only when neither applies. For example, a
// countdown at -2 seconds with no offers gives WaitForTimer when online and Offline otherwise.
void ExportOrderWindow::UpdateState() {
    const ExportOrderModel& order = GameData::ExportOrder();
    State state = State::Offline;
    if (order.InProgress) state = State::InProgress;
    else if (order.NextOrdersIn().TotalSeconds() <= 0.0 && !order.IncomingOrders.empty()) state = State::WaitForUser;
    else if (ServerTimeManager::IsOnline()) state = State::WaitForTimer;
    // Leaving here on an unchanged state keeps repeated events from destroying and rebuilding the
    // cards.
    if (state == currentState) return;
    currentState = state;
    Show(offlinePanel.get(), state == State::Offline);
    Show(currentOrderPanel.get(), state == State::InProgress);
    // Apart from Offline, each state shows one panel for the current order and one for new orders.
    // InProgress pairs the order with the wait-for-progress panel; the two waiting states share
    // this panel and differ in the other.
    Show(currentOrderWaitPanel.get(), state == State::WaitForUser || state == State::WaitForTimer);
    Show(newOrderSelectPanel.get(), state == State::WaitForUser);
    Show(newOrderWaitForProgressPanel.get(), state == State::InProgress);
    Show(newOrderTimerPanel.get(), state == State::WaitForTimer);
    switch (state) {
    case State::Offline: processTransportFill = false; break;
    // The fill flag is left alone here, because UpdateInProgress, which UpdateTimed calls next,
    // decides it from the docks.
    case State::InProgress:
        currentDisplayedIncomingOfferID = 1;
        BuildOrder();
        break;
    case State::WaitForUser:
        // InProgress and WaitForTimer set the slot back to 1, but Offline does not, so a player
        // who was at offer 2 before going offline comes back to offer 2.
        currentDisplayedIncomingOfferID = std::clamp(currentDisplayedIncomingOfferID, 1, 3);
        if (transportingBar) transportingBar->FillBarInstant(0.0f);
        processTransportFill = false;
        BuildOffers();
        break;
    case State::WaitForTimer:
        currentDisplayedIncomingOfferID = 1;
        if (transportingBar) transportingBar->FillBarInstant(0.0f);
        processTransportFill = false;
        break;
    default: break;
    }
}

// Forwards to the offer card's layout, so products and avatars in this window are spaced by the
// same rule as in the cards.
void ExportOrderWindow::DistributeProductElements(engine::RectTransform* rect, int pos, int amountPanels) {
    ExportOrderIncomingUI::DistributeProductElements(rect, pos, amountPanels);
}

// Zero offsets make the rect fill its anchors exactly: anchors from (0, 0) to (0.5, 1) cover the
// left half of the parent.
void ExportOrderWindow::SetRectWithAnchors(engine::RectTransform* rect, engine::Vec2 minAnchors,
                                           engine::Vec2 maxAnchors) {
    if (!rect) return;
    rect->SetAnchors(minAnchors, maxAnchors);
    rect->SetOffsets({0.0f, 0.0f}, {0.0f, 0.0f});
}

// Fills the panel of the running order. The old product elements are destroyed first, or each
// build would add another set.
void ExportOrderWindow::BuildOrder() {
    const ExportOrderModel& order = GameData::ExportOrder();
    if (engine::RectTransform* panel = currentOrderProductParentPanel.get()) {
        panel->gameObject()->DestroyChildren();
        // Element i shows the i-th ordered dock, whichever it is.
        const int n = static_cast<int>(order.OrderTarget.size());
        // Positions count from 1 and follow the order of the keys, not the dock numbers: docks 2,
        // 5 and 9 get positions 1, 2 and 3 of 3.
        int pos = 0;
        for (const auto& [dock, amount] : order.OrderTarget) {
            engine::GameObject* go =
                engine::Resources::Instantiate(exportOrderWindowProductPrefab, {}, panel->transform());
            if (!go) continue;
            if (auto* product = go->GetComponent<ExportOrderWindowProductUI>()) product->InitDynamic(dock);
            DistributeProductElements(engine::RectTransform::For(go), ++pos, n);
        }
    }
    const std::string key = order.NextReward.first.value_or("");
    if (rewardIcon) rewardIcon->sprite = ItemCatalog::GetSpriteForItem(key, true);
    // The text object is reused between orders, so the colour of an earlier doubled reward has to
    // be undone.
    if (rewardTitleText) rewardTitleText->color = kRewardTitle;
    if (currentOrderAvatar)
        currentOrderAvatar->Init(ExportOrderCatalog::GetAvatarIcon(order.Look),
                                 ExportOrderCatalog::GetBackgroundColorForLookType(order.Look));
    if (!rewardAmountText) return;
    // Doubling applies to coins alone here: 500 coins doubled are formatted as 1000, while an item
    // count is shown as stored with the normal title colour.
    if (key == ExportOrderCatalog::RewardCoins) {
        if (order.Doubled) {
            // A doubled order pays twice: the window shows what the claim grants.
            rewardAmountText->text = NumberFormat::Default(order.NextReward.second * 2.0, false);
            if (rewardTitleText) rewardTitleText->color = kRewardTitleDoubled;
        } else {
            rewardAmountText->text = NumberFormat::Default(order.NextReward.second, false);
        }
    } else {
        rewardAmountText->text = ExportOrderIncomingUI::CountText(order.NextReward.second);
    }
}

// Rebuilds cards and avatars for slots 1 to 3. The maps are emptied together with the panels so
// that they refer only to the new objects, and the closing refresh selects the current slot.
void ExportOrderWindow::BuildOffers() {
    incomingOrderPrefabs.clear();
    incomingOrderAvatarPrefabs.clear();
    if (newOrderParentPanel) newOrderParentPanel->gameObject()->DestroyChildren();
    if (newOrderAvatarParentPanel) newOrderAvatarParentPanel->gameObject()->DestroyChildren();
    // The width of the visible panel is the width of one card, so a single offer fills the view.
    const float width = newOrderSelectPanel ? newOrderSelectPanel->rect().width : 0.0f;
    const ExportOrderModel& order = GameData::ExportOrder();
    for (int key = 1; key <= 3; ++key) {
        const auto offer = order.IncomingOrders.find(key);
        if (offer == order.IncomingOrders.end()) continue;
        if (newOrderParentPanel) {
            engine::GameObject* go =
                engine::Resources::Instantiate(incomingOrderPrefab, {}, newOrderParentPanel->transform());
            if (auto* card = go ? go->GetComponent<ExportOrderIncomingUI>() : nullptr) {
                // Cards stand side by side, one panel wide each, in slot order.
                engine::RectTransform* rect = engine::RectTransform::For(go);
                // Anchored to the parent's left edge and stretched over its height, so the x
                // offsets below count from that edge.
                rect->SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
                // The place comes from the slot, not from a running count, so a missing offer
                // leaves its gap. At width 400, slots 1 and 3 span 0 to 400 and 800 to 1200.
                rect->SetOffsets({width * static_cast<float>(key - 1), 0.0f}, {width * static_cast<float>(key), 0.0f});
                incomingOrderPrefabs[key] = card;
                card->Init(key);
            }
        }
        if (newOrderAvatarParentPanel) {
            engine::GameObject* go =
                engine::Resources::Instantiate(incomingOrderAvatarPrefab, {}, newOrderAvatarParentPanel->transform());
            if (auto* avatar = go ? go->GetComponent<ExportOrderAvatarUI>() : nullptr) {
                DistributeProductElements(engine::RectTransform::For(go), key, 3);
                avatar->Init(ExportOrderCatalog::GetAvatarIcon(offer->second.Look),
                             ExportOrderCatalog::GetBackgroundColorForLookType(offer->second.Look));
                incomingOrderAvatarPrefabs[key] = avatar;
            }
        }
    }
    // Room for three cards is kept even with fewer offers, to match the slot positions; the height
    // is unchanged.
    if (newOrderParentPanel) newOrderParentPanel->SetSizeDelta({width * 3.0f, newOrderParentPanel->sizeDelta().y});
    StartRefresh();
}

void ExportOrderWindow::StartRefresh() {
    // On the persistent runner, so it goes on while the window is hidden.
    CoroutineHelper::StartCoroutine(RefreshIncomingOrder(engine::Ref<ExportOrderWindow>(this)));
}

// Selects one offer: fills its card, highlights its avatar, scrolls to it and sets the arrows. It
// is static and holds a Ref because it can outlive the window, which is why the Ref is tested
// again after the wait.
engine::Routine ExportOrderWindow::RefreshIncomingOrder(engine::Ref<ExportOrderWindow> window) {
    if (!window) co_return;
    // Brings the slot back into range after a click: next on 3 gives 4, which becomes 3 again.
    window->currentDisplayedIncomingOfferID = std::clamp(window->currentDisplayedIncomingOfferID, 1, 3);
    const int slot = window->currentDisplayedIncomingOfferID;
    const auto card = window->incomingOrderPrefabs.find(slot);
    if (card == window->incomingOrderPrefabs.end() || !card->second) co_return;
    card->second->Init(slot);
    // All avatars are dimmed first, so the one highlighted below stands out alone.
    for (auto& [key, avatar] : window->incomingOrderAvatarPrefabs)
        if (avatar) avatar->Lowlight();
    co_await engine::NextFrame{};
    if (!window) co_return;
    // BuildOffers may have refilled the maps during the frame, so both entries are looked up
    // again; the earlier iterator could be invalid.
    const auto avatar = window->incomingOrderAvatarPrefabs.find(slot);
    if (avatar == window->incomingOrderAvatarPrefabs.end()) co_return;
    if (avatar->second) avatar->second->Highlight(true, true);
    const auto shown = window->incomingOrderPrefabs.find(slot);
    if (AutoScrollHelper::instance && shown != window->incomingOrderPrefabs.end() && shown->second)
        AutoScrollHelper::instance->ScrollHorizontal(window->newOrderScroll.get(),
                                                     engine::RectTransform::For(shown->second->gameObject()), 0.1f,
                                                     0.16f, 0);
    // Slot 1 turns off the previous arrow, slot 3 the next one, and slot 2 leaves both on.
    if (window->nextButton) window->nextButton->interactable = slot < 3;
    if (window->previousButton) window->previousButton->interactable = slot > 1;
    if (window->nextButtonImage) window->nextButtonImage->color = slot < 3 ? kArrowOn : kArrowDimmed;
    if (window->previousButtonImage) window->previousButtonImage->color = slot > 1 ? kArrowOn : kArrowDimmed;
}

// The slot may pass 3 here; the refresh clamps it.
void ExportOrderWindow::IncomingNextClick() {
    ++currentDisplayedIncomingOfferID;
    StartRefresh();
    AudioManager::Play(AudioManager::Type::ScreenTransition);
}

void ExportOrderWindow::IncomingPreviousClick() {
    --currentDisplayedIncomingOfferID;
    StartRefresh();
    AudioManager::Play(AudioManager::Type::ScreenTransition);
}

// The state comes first, so the second step works on the state just chosen. The other two states
// have nothing that changes with time.
void ExportOrderWindow::UpdateTimed() {
    UpdateState();
    if (currentState == State::WaitForTimer) UpdateTimer();
    if (currentState == State::InProgress) UpdateInProgress();
}

void ExportOrderWindow::UpdateTimer() {
    const ExportOrderModel& order = GameData::ExportOrder();
    const engine::TimeSpan remaining = order.NextOrdersIn();
    const double seconds = remaining.TotalSeconds();
    if (waitTimeText) waitTimeText->text = NumberFormat::TimeStringFromTimeSpanAbb(remaining);

    // Both limits are inclusive: 45 seconds left offers gems and ad, 20 seconds gems only, and 5
    // seconds neither.
    const bool gems = seconds >= GemSkipFrom;
    Show(newOrderNowGemButton.get(), gems);
    if (gems && newOrderNowGemButton) {
        // This runs on every timed update, so the listener is replaced, not added, to keep one
        // click to one confirm window.
        newOrderNowGemButton->onClick.RemoveAllListeners();
        // The config is built on the click, so its price is that of the moment and not of the last
        // update.
        newOrderNowGemButton->onClick.AddListener(engine::Bind(this, [this] {
            if (ConfirmWindow::instance) ConfirmWindow::instance->Open(GemPurchaseConfirmConfig());
        }));
        if (newOrderNowGemPriceText) {
            const int price = order.FinishGemCost();
            newOrderNowGemPriceText->text = std::to_string(price);
            // Red only marks the price as too high; the button stays usable and the confirm window
            // deals with the shortage.
            newOrderNowGemPriceText->color =
                CurrencyManager::CanBuyWithGems(price) ? engine::Color::white() : engine::Color::red();
        }
    }

    const bool ads = seconds >= AdSkipFrom && AppLovinManager::instance;
    if (!ads) {
        Show(newOrderNowAdButton.get(), false);
        Show(newOrderNowAdLoadingButton.get(), false);
        return;
    }
    // From here exactly one of the two ad buttons is meant to show: the real one, or the loading
    // one that only explains the delay.
    const bool available = AppLovinManager::AdAvailable;
    Show(newOrderNowAdLoadingButton.get(), !available);
    Show(newOrderNowAdButton.get(), available);
    if (available && newOrderNowAdButton) {
        newOrderNowAdButton->onClick.RemoveAllListeners();
        newOrderNowAdButton->onClick.AddListener(engine::Bind(this, [] {
            if (ExportOrderHandler* handler = ExportOrderHandler::Instance()) handler->ShowNewExportOrderAd();
        }));
    } else if (!available && newOrderNowAdLoadingButton) {
        newOrderNowAdLoadingButton->onClick.RemoveAllListeners();
        newOrderNowAdLoadingButton->onClick.AddListener(
            engine::Bind(this, [] { ShowInfo(PopUpInfoBarManager::Message::AdLoading); }));
    }
}

// Walks through three stages. With docks open only cancel shows; with all docks done the bar and
// the delivery title show; once the order is also ready to claim, the title gives way to the check
// mark and the claim button.
void ExportOrderWindow::UpdateInProgress() {
    const ExportOrderModel& order = GameData::ExportOrder();
    const bool done = order.AllOrdersDone();
    const bool claim = order.ReadyToClaim && done;
    Show(claimButton.get(), claim);
    Show(cancelButton.get(), !done && !claim);
    Show(transportingBarParent.get(), done);
    if (done) {
        processTransportFill = true;
        Show(inDeliveryTitle.get(), !order.ReadyToClaim);
    } else {
        Show(inDeliveryTitle.get(), false);
    }
    Show(inDeliveryCheck.get(), done && order.ReadyToClaim);
}

// Leaves the panels alone; they follow when UpdateTimed next reads the order.
void ExportOrderWindow::ClaimButtonClick() {
    if (ExportOrderHandler* handler = ExportOrderHandler::Instance()) handler->CompleteOrder();
    AudioManager::Play(AudioManager::Type::ItemClaim);
}

void ExportOrderWindow::CancelButtonClick() {
    if (ExportOrderHandler* handler = ExportOrderHandler::Instance()) handler->CancleOrder();
    AudioManager::Play(AudioManager::Type::OrderReject);
}

// Builds the confirm dialog for skipping the wait. The price decides the branch: if affordable,
// confirming buys and closes; if not, it shows a message and the dialog stays open.
ConfirmWindow::Config ExportOrderWindow::GemPurchaseConfirmConfig() const {
    ConfirmWindow::Config config;
    const engine::Sprite* gems = ItemCatalog::GetSpriteForItem(ItemCatalog::Items::Gems, true);
    config.titleImage = gems;
    config.currencySymbol = gems;
    config.usesCurrency = true;
    config.titleText = "INSTANT ORDERS";
    const int price = GameData::ExportOrder().FinishGemCost();
    config.currencyAmountText = std::to_string(price);
    config.amountText = "NOW";
    config.simpleMode = true;
    config.simpleDescriptionText = "Skip the wait time and get new orders instantly?";
    if (CurrencyManager::CanBuyWithGems(price)) {
        config.currencyColor = engine::Color::white();
        config.clickAction = engine::Action<>([] {
            if (ExportOrderHandler* handler = ExportOrderHandler::Instance()) handler->NewExportOrderGemPurchase();
        });
        config.confirmButtonCloses = true;
    } else {
        config.currencyColor = engine::Color::red();
        config.clickAction = engine::Action<>([] { ShowInfo(PopUpInfoBarManager::Message::NotEnoughGems); });
        config.confirmButtonCloses = false;
    }
    return config;
}

} // namespace vellora
