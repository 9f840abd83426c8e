/*
 * Answers a change of the graphics setting by reading it afresh and switching the component's own
 * object, the listed objects and the children of the listed panels together.
 */
#include "core/device/PerformanceObjectActivationHelper.h"

#include "core/device/PlatformHelper.h"
#include "core/device/PlayerPrefs.h"
#include "engine/scene/GameObject.h"

namespace vellora {

// SetActive may switch this very object off and on again, so enabling can recur; the flag keeps
// the handler registered once.
void PerformanceObjectActivationHelper::OnEnable() {
    if (subscribed_) return;
    subscribed_ = true;
    PlatformHelper::Performance::OnGraphicsSettingsChangedEvent.Add(this,
                                                                    &PerformanceObjectActivationHelper::UpdateState);
}

void PerformanceObjectActivationHelper::OnDestroy() {
    PlatformHelper::Performance::OnGraphicsSettingsChangedEvent.Remove(this,
                                                                       &PerformanceObjectActivationHelper::UpdateState);
}

void PerformanceObjectActivationHelper::UpdateState() {
    const bool better = SaveGameManager::PlayerPrefs::BetterGraphicsEnabled();
    // With the setting on, activate_performer gives true and deactivate_performer false; with it
    // off, the two results swap.
    SetActive(better ? currentType == Type::activate_performer : currentType == Type::deactivate_performer);
}

void PerformanceObjectActivationHelper::SetActive(bool active) {
    if (controlThisObject) gameObject()->SetActive(active);
    for (const auto& object : objects)
        if (object) object->SetActive(active);
    for (const auto& panel : panels) {
        if (!panel) continue;
        // The panel itself keeps its activity.
        for (engine::Transform* child : panel->transform()->children()) child->gameObject()->SetActive(active);
    }
}

} // namespace vellora
