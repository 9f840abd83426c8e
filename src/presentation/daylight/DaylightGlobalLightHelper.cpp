/*
 * Drives a Light2D's intensity from the light level and, with ignoreDuringBattle, overrides it
 * while the battle view is open.
 */
#include "presentation/daylight/DaylightGlobalLightHelper.h"

#include "engine/render/Light2D.h"

namespace vellora {

void DaylightGlobalLightHelper::OnEnable() {
    ViewManager::OnViewModeChangedEvent.Add(this, &DaylightGlobalLightHelper::UpdateBasedOnViewMode);
    DaylightHelperBase::OnEnable();
}

void DaylightGlobalLightHelper::OnDisable() {
    ViewManager::OnViewModeChangedEvent.Remove(this, &DaylightGlobalLightHelper::UpdateBasedOnViewMode);
}

void DaylightGlobalLightHelper::SetIntensity(float newIntensity) {
    if (auto* light = GetComponent<engine::Light2D>()) light->intensity = ValueOf(newIntensity);
}

void DaylightGlobalLightHelper::UpdateBasedOnViewMode(ViewManager::ViewMode viewMode) {
    if (!ignoreDuringBattle) return;
    if (viewMode == ViewManager::ViewMode::battle) {
        listenToDaylightEvents = false;
        // A step routine left running would overwrite the full light at its next step.
        StopSteps();
        SetIntensity(1.0f);
        return;
    }
    listenToDaylightEvents = true;
    // The phase may be the same as before the battle; without this reset UpdateLightState would
    // return early and the stopped dawn or dusk steps would not resume.
    init = false;
    ApplyLevel();
    UpdateLightState();
}

} // namespace vellora
