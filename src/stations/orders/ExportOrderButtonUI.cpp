/*
 * Paints the order button from the handler's current state and the order data. UpdateUI runs on
 * each local time update, but does nothing until Allow has set the allow flag; Disallow and
 * Neutral clear that flag again. Each repaint first blanks the content and then turns on what the
 * state needs. Only the transport fill moves between repaints, driven by Update while
 * processTransportFill is set.
 */
#include "stations/orders/ExportOrderButtonUI.h"

#include "core/GameData.h"
#include "core/NumberFormat.h"
#include "core/boot/InitGame.h"
#include "core/economy/IdleCashManager.h"
#include "core/time/TimeReduceHelper.h"
#include "engine/scene/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "production/orders/ExportOrderHandler.h"
#include "stations/orders/ExportOrderWindow.h"
#include "ui/PopUpInfoBarManager.h"

namespace vellora {
namespace {

using State = ExportOrderHandler::State;

void Show(engine::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}

void Fill(engine::Image* image, float amount) {
    if (image) image->fill.amount = amount;
}

// Without a handler the state reads as None, not Hidden: ShowButton then still shows the button,
// while Allow schedules no repaint.
State HandlerState() {
    const ExportOrderHandler* handler = ExportOrderHandler::Instance();
    return handler ? handler->CurrentState() : State::None;
}

} // namespace

// The listeners are added here and removed in OnDestroy, not tied to enabling, because the last
// line hides the button and Allow still has to reach it then.
void ExportOrderButtonUI::Start() {
    TimeReduceHelper::OnLocalTimeUpdatedEvent.Add(this, &ExportOrderButtonUI::UpdateUI);
    IdleCashManager::OnIdleCashAddedEvent.Add(this, &ExportOrderButtonUI::Allow);
    InitGame::OnGlobalWorldResetEvent.Add(this, &ExportOrderButtonUI::Disallow);
    gameObject()->SetActive(false);
}

void ExportOrderButtonUI::OnDestroy() {
    TimeReduceHelper::OnLocalTimeUpdatedEvent.Remove(this, &ExportOrderButtonUI::UpdateUI);
    IdleCashManager::OnIdleCashAddedEvent.Remove(this, &ExportOrderButtonUI::Allow);
    InitGame::OnGlobalWorldResetEvent.Remove(this, &ExportOrderButtonUI::Disallow);
}

void ExportOrderButtonUI::OnApplicationPause(bool paused) {
    if (paused) Neutral();
}

// Only the three drone states set the flag, and ClearContent drops it, so the bar stops following
// the trip as soon as another state is painted.
void ExportOrderButtonUI::Update() {
    if (!processTransportFill) return;
    if (const ExportOrderHandler* handler = ExportOrderHandler::Instance())
        Fill(fillTransport.get(), handler->GetTransportProgress());
}

void ExportOrderButtonUI::SetLook(Look look) {
    Show(buttonActive.get(), look == Look::Active);
    Show(buttonInactive.get(), look == Look::Inactive);
    Show(buttonReady.get(), look == Look::Ready);
    Show(buttonClaim.get(), look == Look::Claim);
}

// Leaves the look and the fill amounts alone. UpdateUI zeroes the fills itself, and Neutral picks
// its own look.
void ExportOrderButtonUI::ClearContent() {
    Show(checkIcon.get(), false);
    Show(lockIcon.get(), false);
    Show(notificationIcon.get(), false);
    Show(fillPanel.get(), false);
    Show(newInPanel.get(), false);
    processTransportFill = false;
}

void ExportOrderButtonUI::SetText(const char* text) {
    if (engine::Text* label = newInText.get()) label->text = text;
    Show(newInPanel.get(), true);
}

void ExportOrderButtonUI::ShowButton() { gameObject()->SetActive(HandlerState() != State::Hidden); }

// Bars and icons are reset before the switch, so a state only names what it shows and nothing of
// the previous state lingers.
void ExportOrderButtonUI::UpdateUI() {
    if (!allow) return;
    Fill(fillIndicator.get(), 0.0f);
    Fill(fillTransport.get(), 0.0f);
    ClearContent();
    ShowButton();
    const ExportOrderHandler* handler = ExportOrderHandler::Instance();
    const ExportOrderModel& order = GameData::ExportOrder();
    switch (HandlerState()) {
    case State::Locked:
        SetLook(Look::Inactive);
        Show(lockIcon.get(), true);
        break;
    case State::WaitForTimer:
        SetLook(Look::Inactive);
        Show(newInPanel.get(), true);
        if (engine::Text* label = newInText.get())
            label->text = NumberFormat::TimeStringFromTimeSpanAbb(order.NextOrdersIn());
        break;
    case State::WaitForUser:
        SetLook(Look::Ready);
        if (engine::Text* label = newInText.get()) label->text = "";
        Show(newInPanel.get(), false);
        Show(notificationIcon.get(), true);
        // Set again with each repaint, so the bounce is triggered anew on every time update while
        // offers wait.
        if (engine::Animator* bounce = notificationAnimator.get()) bounce->SetTrigger("bounce");
        break;
    case State::WaitForCarrier:
        SetLook(Look::Active);
        SetText("IN PROGRESS");
        Fill(fillIndicator.get(), order.OrdersProgress());
        Show(fillPanel.get(), true);
        break;
    // The three legs of the trip look the same. The fill is set here at once, and Update carries
    // it on from the next frame.
    case State::PlatformFlyingTo:
    case State::PlatformLoading:
    case State::PlatformFlyingAway:
        SetLook(Look::Active);
        SetText("IN DELIVERY");
        processTransportFill = true;
        Fill(fillTransport.get(), handler ? handler->GetTransportProgress() : 0.0f);
        Show(fillPanel.get(), true);
        break;
    case State::Claim:
        SetLook(Look::Claim);
        SetText("CLAIM");
        Fill(fillTransport.get(), 1.0f);
        Show(checkIcon.get(), true);
        break;
    // Hidden and None keep the last look, with the content already cleared.
    default: break;
    }
}

// The flag is set at once, so a time update that comes before the timer already repaints.
void ExportOrderButtonUI::Allow() {
    allow = true;
    // A frame later the handler has settled its state from the hand-out.
    // (A timer, since the button may still be hidden.)
    if (HandlerState() != State::None) Invoke(&ExportOrderButtonUI::UpdateUI, 0.0f);
}

void ExportOrderButtonUI::Disallow() {
    gameObject()->SetActive(false);
    allow = false;
}

// Clearing the flag keeps time updates from painting over the neutral look until Allow runs again.
// The button is shown only once the main scene is loaded and the state is not Hidden.
void ExportOrderButtonUI::Neutral() {
    allow = false;
    SetLook(Look::Inactive);
    ClearContent();
    const bool loaded = InitGame::instance && InitGame::instance->MainSceneLoaded;
    gameObject()->SetActive(loaded && HandlerState() != State::Hidden);
}

// A locked button explains itself with a message; in the other states the click goes to the
// window, which may not exist yet.
void ExportOrderButtonUI::OnClick() {
    if (HandlerState() == State::Locked) {
        if (PopUpInfoBarManager::instance)
            PopUpInfoBarManager::instance->Init(PopUpInfoBarManager::Message::OrderAfterFactory);
        return;
    }
    if (ExportOrderWindow* window = ExportOrderWindow::instance.get()) window->Open();
}

} // namespace vellora
