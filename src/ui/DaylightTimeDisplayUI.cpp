/*
 * Keeps a clock text current and decides when its panel is visible. A repeating timer rewrites the
 * text twice a second, while visibility is worked out afresh whenever a quest is removed, a
 * tutorial dialog opens or the view mode changes. Start makes these connections and OnDestroy
 * takes them back.
 */
#include "ui/DaylightTimeDisplayUI.h"

#include "engine/scene/GameObject.h"
#include "engine/text/Text.h"
#include "presentation/daylight/DaylightManager.h"
#include "presentation/camera/ViewManager.h"
#include "production/locks/ProgressLockCatalog.h"
#include "progression/quests/QuestManager.h"
#include "progression/tutorial/TutorialDialogUI.h"
#include "ui/PopUpInfoBarManager.h"

namespace vellora {

void DaylightTimeDisplayUI::Start() {
    QuestManager::OnQuestRemovedEvent.Add(this, &DaylightTimeDisplayUI::CheckActivation);
    TutorialDialogUI::OnTutorialDialogOpenedEvent.Add(this, &DaylightTimeDisplayUI::CheckActivation);
    // This event passes the new mode, which CheckActivation does not take, hence the lambda. It is
    // registered with this object as its owner, because RemoveAll(this) in OnDestroy has no method
    // to match it by.
    ViewManager::OnViewModeChangedEvent.Add(static_cast<const engine::Object*>(this),
                                            [this](ViewManager::ViewMode) { CheckActivation(); });
    subscribed_ = true;
    timer_ = InvokeRepeating(&DaylightTimeDisplayUI::UpdateDaylightTime, 0.0f, 0.5f);
    // The events report later changes only, so the starting state is set here.
    CheckActivation();
}

void DaylightTimeDisplayUI::OnDestroy() {
    // Without a completed Start there is nothing to remove and no timer to cancel.
    if (!subscribed_) return;
    QuestManager::OnQuestRemovedEvent.Remove(this, &DaylightTimeDisplayUI::CheckActivation);
    TutorialDialogUI::OnTutorialDialogOpenedEvent.Remove(this, &DaylightTimeDisplayUI::CheckActivation);
    ViewManager::OnViewModeChangedEvent.RemoveAll(this);
    CancelInvoke(timer_);
}

void DaylightTimeDisplayUI::CheckActivation() {
    if (!mainPanel) return;
    // A missing view manager counts as not being in battle, so the daylight lock alone decides
    // then.
    const bool battle =
        ViewManager::instance && ViewManager::instance->currentViewMode == ViewManager::ViewMode::battle;
    mainPanel->SetActive(ProgressLockCatalog::CanChangeDaylight() && !battle);
}

void DaylightTimeDisplayUI::UpdateDaylightTime() {
    if (timeText) timeText->text = DaylightManager::TimeDisplayString();
}

void DaylightTimeDisplayUI::PanelOnClick() {
    if (!PopUpInfoBarManager::instance) return;
    const bool night = DaylightManager::CurrentDaylight == DaylightManager::DaylightMode::Night;
    PopUpInfoBarManager::instance->Init(night ? PopUpInfoBarManager::Message::NightLengthInfo
                                              : PopUpInfoBarManager::Message::DayLengthInfo,
                                        0, "");
}

} // namespace vellora
