/*
 * Decides when the news button appears and what its badge says. Awake subscribes to the events
 * that can change the answer, and they all lead to UpdateUI, which works the state out afresh
 * without keeping any of it. A click opens the inbox.
 */
#include "progression/news/NewsMessagesButtonUI.h"

#include "core/boot/InitGame.h"
#include "presentation/camera/ViewManager.h"
#include "production/locks/ProgressLockCatalog.h"
#include "progression/news/MessagesWindow.h"
#include "progression/news/NewsManager.h"
#include "progression/quests/QuestManager.h"
#include "ui/WindowManager.h"

namespace vellora {

void NewsMessagesButtonUI::Awake() {
    ClaimInstance(false, false);
    const auto* self = static_cast<const engine::Object*>(this);
    NewsManager::OnTitleNewsRefreshedEvent.Add(this, &NewsMessagesButtonUI::UpdateUI);
    InitGame::OnLoadingDoneEvent.Add(this, &NewsMessagesButtonUI::UpdateUI);
    QuestManager::OnQuestRemovedEvent.Add(this, &NewsMessagesButtonUI::UpdateUI);
    // The open inbox is part of the visibility test, so closing a window may mean the button has
    // to go.
    WindowManager::OnWindowClosedEvent.Add(self, [this](WindowBase*) { UpdateUI(); });
    ViewManager::OnViewModeChangedEvent.Add(self, [this](ViewManager::ViewMode) { UpdateUI(); });
    subscribed_ = true;
    UpdateUI();
}

void NewsMessagesButtonUI::OnDestroy() {
    // Without a completed Awake there are no subscriptions to take back.
    if (!subscribed_) return;
    NewsManager::OnTitleNewsRefreshedEvent.RemoveAll(this);
    InitGame::OnLoadingDoneEvent.RemoveAll(this);
    QuestManager::OnQuestRemovedEvent.RemoveAll(this);
    WindowManager::OnWindowClosedEvent.RemoveAll(this);
    ViewManager::OnViewModeChangedEvent.RemoveAll(this);
}

void NewsMessagesButtonUI::UpdateUI() {
    if (!icon) return;
    const auto [show, text] = NewsManager::GetMessageIconNumber();
    const bool inboxOpen = MessagesWindow::instance && MessagesWindow::instance->IsOpen();
    // An open inbox keeps the button in place after the last message is read, with "0" as its
    // text. The progress lock and the main island view must allow it in either case.
    const bool visible =
        (show || inboxOpen) && ProgressLockCatalog::CanShowMessageButton() && ViewManager::ViewIsMainIsland();
    if (visible && iconText) iconText->text = text;
    icon->SetActive(visible);
}

void NewsMessagesButtonUI::OnClick() {
    // This Open takes no action and clears a kept one, so closing the inbox leads to no other
    // window.
    if (MessagesWindow::instance) MessagesWindow::instance->Open();
}

} // namespace vellora
