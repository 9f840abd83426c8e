/*
 * Keeps a tutorial highlight in step with the game state. Start subscribes to coin, token,
 * progress, window, quest and view events, and each of them leads to CheckActivation, which asks
 * TutorialCatalog afresh, switches the highlight and may request a dialog. OnDestroy undoes the
 * subscriptions.
 */
#include "progression/tutorial/TutorialElementUI.h"

#include "core/economy/CurrencyManager.h"
#include "engine/scene/GameObject.h"
#include "production/locks/ProgressLockCatalog.h"
#include "progression/quests/QuestManager.h"
#include "progression/tutorial/TutorialDialogUI.h"
#include "ui/WindowManager.h"

namespace vellora {
namespace {

using Self = TutorialElementUI;
// CheckActivation is overloaded, so each typed pointer picks the overload that fits an event's
// argument.
constexpr void (Self::*kPlain)() = &Self::CheckActivation;
constexpr void (Self::*kWindow)(WindowBase*) = &Self::CheckActivation;
constexpr void (Self::*kView)(ViewManager::ViewMode) = &Self::CheckActivation;

} // namespace

void TutorialElementUI::Start() {
    // isDialogType is worked out only here, so type must be set before Start runs.
    isDialogType = TutorialCatalog::ElementHasDialog(type).has_value();
    CurrencyManager::OnCoinsChangedEvent.Add(this, kPlain);
    CurrencyManager::OnTokensChangedEvent.Add(this, kPlain);
    ProgressLockCatalog::OnProgressEvent.Add(this, kPlain);
    WindowManager::OnWindowOpenedEvent.Add(this, kWindow);
    WindowManager::OnWindowClosedEvent.Add(this, kWindow);
    QuestManager::OnQuestRemovedEvent.Add(this, kPlain);
    QuestManager::OnQuestCreatedEvent.Add(this, kPlain);
    ViewManager::OnViewModeChangedEvent.Add(this, kView);
    subscribed_ = true;
    CheckActivation();
}

void TutorialElementUI::OnDestroy() {
    // If Start never ran, there is nothing to remove.
    if (!subscribed_) return;
    CurrencyManager::OnCoinsChangedEvent.Remove(this, kPlain);
    CurrencyManager::OnTokensChangedEvent.Remove(this, kPlain);
    ProgressLockCatalog::OnProgressEvent.Remove(this, kPlain);
    WindowManager::OnWindowOpenedEvent.Remove(this, kWindow);
    WindowManager::OnWindowClosedEvent.Remove(this, kWindow);
    QuestManager::OnQuestRemovedEvent.Remove(this, kPlain);
    QuestManager::OnQuestCreatedEvent.Remove(this, kPlain);
    ViewManager::OnViewModeChangedEvent.Remove(this, kView);
    subscribed_ = false;
}

void TutorialElementUI::CheckActivation() {
    const bool active = TutorialCatalog::IsActivated(type);
    if (activationObject) activationObject->SetActive(active);
    if (!active || !isDialogType || !TutorialDialogUI::instance) return;
    // Requested on each check while the element is active: InitDialog ignores a dialog already
    // shown, and one refused because a window was open gets another try at a later event.
    if (const auto dialog = TutorialCatalog::ElementHasDialog(type)) TutorialDialogUI::instance->InitDialog(*dialog);
}

} // namespace vellora
