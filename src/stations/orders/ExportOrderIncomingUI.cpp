/*
 * Fills an offer card from the incoming order stored under a slot and wires its buttons to the
 * order handler. Init does the whole job and can be repeated on the same card, as RejectOrder does
 * after marking the offer. The card keeps a few flags of the offer, because the ad-loaded event
 * calls UpdateAdButton without a slot. Accepting, doubling and the ad paths only forward the slot;
 * the handler does the rest.
 */
#include "stations/orders/ExportOrderIncomingUI.h"

#include <cmath>
#include <cstdio>

#include "champions/items/ItemCatalog.h"
#include "core/GameData.h"
#include "core/NumberFormat.h"
#include "core/media/AudioManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "production/orders/ExportOrderCatalog.h"
#include "production/orders/ExportOrderHandler.h"
#include "shop/AppLovinManager.h"
#include "stations/orders/ExportOrderAvatarUI.h"
#include "stations/orders/ExportOrderWindowProductUI.h"
#include "ui/PopUpInfoBarManager.h"

namespace vellora {
namespace {

void Show(engine::Button* button, bool shown) {
    if (button) button->gameObject()->SetActive(shown);
}

void AdLoading() {
    if (PopUpInfoBarManager::instance) PopUpInfoBarManager::instance->Init(PopUpInfoBarManager::Message::AdLoading);
}

} // namespace

// Listening only while enabled means that a load during a disabled spell goes unnoticed; Init
// calls UpdateAdButton itself to catch up.
void ExportOrderIncomingUI::OnEnable() {
    AppLovinManager::OnRewardedAdLoadedEvent.Add(this, &ExportOrderIncomingUI::UpdateAdButton);
}

void ExportOrderIncomingUI::OnDisable() {
    AppLovinManager::OnRewardedAdLoadedEvent.Remove(this, &ExportOrderIncomingUI::UpdateAdButton);
}

// Cuts the fraction off, so 2.9 reads "x2". NaN and infinity become "x0", and snprintf cuts a huge
// number to the 31 characters that fit.
std::string ExportOrderIncomingUI::CountText(double amount) {
    const double whole = std::isfinite(amount) ? std::trunc(amount) : 0.0;
    char text[32];
    std::snprintf(text, sizeof text, "x%.0f", whole);
    return text;
}

// pos counts from 1. The width left over is split into equal gaps, one more than there are panels.
// With three panels a gap is (1 - 0.75) / 4 = 0.0625, so the second one spans 0.375 to 0.625; a
// single panel gets the same middle span. Other counts give panels of no width.
void ExportOrderIncomingUI::DistributeProductElements(engine::RectTransform* rect, int pos, int amountPanels) {
    if (!rect) return;
    const float n = static_cast<float>(amountPanels);
    const float width = amountPanels >= 1 && amountPanels <= 3 ? 0.25f : 0.0f;
    const float gap = (1.0f - width * n) / (n + 1.0f) * static_cast<float>(pos);
    rect->SetAnchors({width * static_cast<float>(pos - 1) + gap, 0.0f}, {width * static_cast<float>(pos) + gap, 1.0f});
    rect->SetOffsets({0.0f, 0.0f}, {0.0f, 0.0f});
}

// An unknown slot leaves the card as it was. The offer is held by reference into the order's map,
// so the listeners capture the slot number instead and look things up when clicked.
void ExportOrderIncomingUI::Init(int slot) {
    ExportOrderModel& order = GameData::ExportOrder();
    const auto found = order.IncomingOrders.find(slot);
    if (found == order.IncomingOrders.end()) return;
    const ExportOrderModel::IncomingOrderModel& offer = found->second;
    // Kept for UpdateAdButton, which may run long after this call.
    requiresAd = offer.RequiresAd;
    canDouble = offer.CanDouble;

    const std::string key = offer.Reward.first.value_or("");
    if (rewardIcon) rewardIcon->sprite = ItemCatalog::GetSpriteForItem(key, true);
    // Coins use the game's number format; other rewards are whole items with an "x" in front.
    if (rewardAmountText)
        rewardAmountText->text = key == ExportOrderCatalog::RewardCoins
                                     ? NumberFormat::Default(offer.Reward.second, false)
                                     : CountText(offer.Reward.second);
    if (avatar)
        avatar->Init(ExportOrderCatalog::GetAvatarIcon(offer.Look),
                     ExportOrderCatalog::GetBackgroundColorForLookType(offer.Look));
    if (messageText) messageText->text = ExportOrderCatalog::GetTextForLookType(offer.Look);

    // Old listeners go first, since a second Init on the same card would otherwise make one tap
    // act twice.
    engine::Button* buttons[] = {acceptButton.get(),          rejectButton.get(),       paymentDoubleButton.get(),
                                 adDoubleLoadingButton.get(), acceptWithAdButton.get(), adAcceptLoadingButton.get()};
    for (engine::Button* button : buttons)
        if (button) button->onClick.RemoveAllListeners();

    // Plain accept and accept with an ad exclude each other, and doubling is offered only beside
    // the plain one. A rejected offer shows none of these buttons.
    const bool open = !offer.Rejected;
    Show(acceptButton.get(), open && !offer.RequiresAd);
    Show(rejectButton.get(), open);
    Show(paymentDoubleButton.get(), offer.CanDouble && !offer.RequiresAd && open);
    Show(acceptWithAdButton.get(), offer.RequiresAd && open);
    // Comes after the flags are copied, as it decides the two loading buttons from them.
    UpdateAdButton();
    if (rejectedPanel) rejectedPanel->SetActive(rejected);

    if (acceptButton) acceptButton->onClick.AddListener(engine::Bind(this, [this, slot] { AcceptOrder(slot); }));
    if (rejectButton) rejectButton->onClick.AddListener(engine::Bind(this, [this, slot] { RejectOrder(slot); }));
    if (paymentDoubleButton)
        paymentDoubleButton->onClick.AddListener(engine::Bind(this, [slot] {
            if (ExportOrderHandler* handler = ExportOrderHandler::Instance()) handler->ShowDoubleExportOrderAd(slot);
        }));
    if (acceptWithAdButton)
        acceptWithAdButton->onClick.AddListener(engine::Bind(this, [slot] {
            if (ExportOrderHandler* handler = ExportOrderHandler::Instance()) handler->ShowAcceptExportOrderAd(slot);
        }));
    if (adDoubleLoadingButton) adDoubleLoadingButton->onClick.AddListener(engine::Bind(this, [] { AdLoading(); }));
    if (adAcceptLoadingButton) adAcceptLoadingButton->onClick.AddListener(engine::Bind(this, [] { AdLoading(); }));

    if (engine::RectTransform* panel = productParentPanel.get()) {
        // The products are built anew, so those of an earlier Init have to go.
        panel->gameObject()->DestroyChildren();
        const int n = static_cast<int>(offer.OrderTarget.size());
        int pos = 0;
        for (const auto& [dock, amount] : offer.OrderTarget) {
            engine::GameObject* go =
                engine::Resources::Instantiate(exportOrderWindowProductPrefab, {}, panel->transform());
            if (!go) continue;
            // The position advances only for an element that was created, while n counts all
            // ordered docks. If one of three fails, the other two take the first two places and
            // the third stays empty.
            DistributeProductElements(engine::RectTransform::For(go), ++pos, n);
            if (auto* product = go->GetComponent<ExportOrderWindowProductUI>()) product->InitStatic(dock, slot);
        }
    }
}

// With an ad ready both loading buttons hide. Otherwise the one that matches the offer appears:
// the accept one if an ad is required, the double one if the coins can be doubled without that.
// Tapping it only shows the loading message.
void ExportOrderIncomingUI::UpdateAdButton() {
    if (AppLovinManager::instance && AppLovinManager::IsRewardedAdReady()) {
        Show(adDoubleLoadingButton.get(), false);
        Show(adAcceptLoadingButton.get(), false);
        return;
    }
    Show(adDoubleLoadingButton.get(), canDouble && !requiresAd && !rejected);
    Show(adAcceptLoadingButton.get(), requiresAd && !rejected);
}

void ExportOrderIncomingUI::AcceptOrder(int slot) {
    if (ExportOrderHandler* handler = ExportOrderHandler::Instance()) handler->StartOrder(slot);
    AudioManager::Play(AudioManager::Type::OrderAccept);
}

// The mark goes into the stored offer before Init reads it back to hide the buttons. The card's
// own flag must be set by then too, for the rejected panel and UpdateAdButton. Init looks the slot
// up afresh, so the iterator found here is not used after the handler has run.
void ExportOrderIncomingUI::RejectOrder(int slot) {
    ExportOrderModel& order = GameData::ExportOrder();
    const auto found = order.IncomingOrders.find(slot);
    if (found == order.IncomingOrders.end()) return;
    found->second.Rejected = true;
    rejected = true;
    if (ExportOrderHandler* handler = ExportOrderHandler::Instance()) handler->RejectOrder(slot);
    Init(slot);
    AudioManager::Play(AudioManager::Type::OrderReject);
}

} // namespace vellora
