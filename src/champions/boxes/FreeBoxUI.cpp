/*
 * Keeps the free-box widget in step with the queue of free boxes in GameData. Enabling it hooks
 * the window-closed event and starts a repeating timer: the timer redraws the countdown and
 * buttons, while the event and the enabling itself redraw the chest. Both paths read the queue
 * afresh and keep no copy of its list, so a changed queue shows at the next tick or window close.
 * Disabling undoes both the hook and the timer.
 */
#include "champions/boxes/FreeBoxUI.h"

#include <algorithm>
#include <string>

#include "champions/boxes/BoxCatalog.h"
#include "champions/boxes/BoxManager.h"
#include "champions/boxes/BoxPreviewWindow.h"
#include "core/GameData.h"
#include "core/save/DataLoader.h"
#include "core/NumberFormat.h"
#include "core/time/ServerTimeManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/text/Text.h"
#include "shop/ShopWindow.h"
#include "ui/PopUpInfoBarManager.h"
#include "ui/WindowManager.h"

namespace vellora {
namespace {

using Message = PopUpInfoBarManager::Message;

// The record with the earliest ReadyAt, the first of equals; null for none.
const StorePersistModel::FreeBoxModel* Earliest() {
    const auto& boxes = GameData::FreeBoxes();
    const auto it = std::min_element(boxes.begin(), boxes.end(),
                                     [](const auto& a, const auto& b) { return a.ReadyAt < b.ReadyAt; });
    return it != boxes.end() ? &*it : nullptr;
}

std::string TimeUntil(engine::DateTime at) {
    return NumberFormat::TimeStringFromTimeSpanAbb(at - ServerTimeManager::ServerTime());
}

std::string Countdown(const char* lead, engine::DateTime at) {
    return std::string(lead) + "\n<color=green>" + TimeUntil(at) + "</color>";
}

void SetShown(engine::Button* button, bool shown) {
    if (button) button->gameObject()->SetActive(shown);
}

// Clears the old listeners first, because RefreshState comes back here on its half-second ticks
// and would otherwise stack up handlers, each firing on one tap.
void ReplaceClick(engine::Button* button, engine::Action<> action) {
    if (!button) return;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(action));
}

void SayInfo(Message message) {
    if (PopUpInfoBarManager::instance) PopUpInfoBarManager::instance->Init(message);
}

} // namespace

void FreeBoxUI::OnEnable() {
    WindowManager::OnWindowClosedEvent.Add(this, &FreeBoxUI::OnWindowClosed);
    ReplaceClick(openButton.get(), &BoxManager::OpenFreeBox);
    RefreshIcon();
    refresh_ = InvokeRepeating(&FreeBoxUI::RefreshState, 0.0f, kRefreshPeriodS);
}

void FreeBoxUI::OnDisable() {
    WindowManager::OnWindowClosedEvent.Remove(this, &FreeBoxUI::OnWindowClosed);
    CancelInvoke(refresh_);
    refresh_ = {};
}

void FreeBoxUI::OnWindowClosed(WindowBase*) { RefreshIcon(); }

void FreeBoxUI::RefreshIcon() {
    // A closed shop or an empty queue leaves the chest and its click handler as they were.
    if (!DataLoader::instance || !ShopWindow::instance || !ShopWindow::instance->IsOpen()) return;
    const StorePersistModel::FreeBoxModel* next = Earliest();
    if (!next) return;
    // The click handler outlives this call, so it captures a copy of the box type instead of the
    // pointer into the queue, whose records may change before the tap.
    const std::string box = next->BoxType;
    if (freeBoxIcon) freeBoxIcon->sprite = BoxCatalog::GetBoxSprite(box);
    ReplaceClick(boxClickButton.get(), [box] {
        if (BoxPreviewWindow::instance) BoxPreviewWindow::instance->Open(box, false);
    });
}

void FreeBoxUI::RefreshState() {
    // Shown while the windows are built, before any save is loaded.
    if (!DataLoader::instance) return;
    auto setText = [this](std::string text) {
        if (readyInText) readyInText->text = std::move(text);
    };
    // Tested before the queue because the countdowns are measured against server time. The
    // not-ready button stays up so that a tap can explain that internet is needed.
    if (!ServerTimeManager::IsOnline()) {
        setText("Not available\nOFFLINE");
        SetShown(notReadyButton.get(), true);
        SetShown(openButton.get(), false);
        ReplaceClick(notReadyButton.get(), [] { SayInfo(Message::InternetNeeded); });
        return;
    }
    const auto& boxes = GameData::FreeBoxes();
    // Three outcomes follow: none ready counts down to the earliest box, one ready counts down to
    // a box still waiting, and several ready show no text. The open button shows in the last two.
    const auto ready = std::count_if(boxes.begin(), boxes.end(), [](const auto& box) { return box.Ready(); });
    if (ready > 0) {
        SetShown(notReadyButton.get(), false);
        if (ready == 1) {
            const auto waiting = std::find_if(boxes.begin(), boxes.end(), [](const auto& b) { return !b.Ready(); });
            // A lone ready box (before the first refill) has nothing to count down to.
            setText(waiting != boxes.end() ? Countdown("After this one in:", waiting->ReadyAt) : std::string());
        } else {
            // More than two (an old or merged save) still open one by one.
            setText(std::string());
        }
        SetShown(openButton.get(), true);
        return;
    }
    const StorePersistModel::FreeBoxModel* next = Earliest();
    if (!next) {
        // Nothing queued yet: the first refill comes with the server time.
        setText(std::string());
        SetShown(notReadyButton.get(), true);
        SetShown(openButton.get(), false);
        return;
    }
    // Captured by value, so the info bar can work out the time left anew on each call without
    // touching the queue record.
    const engine::DateTime at = next->ReadyAt;
    setText(Countdown("Ready in:", at));
    SetShown(notReadyButton.get(), true);
    SetShown(openButton.get(), false);
    ReplaceClick(notReadyButton.get(), [at] {
        if (PopUpInfoBarManager::instance)
            PopUpInfoBarManager::instance->InitTime(Message::FreeBoxNotReady, [at] { return TimeUntil(at); });
    });
}

} // namespace vellora
