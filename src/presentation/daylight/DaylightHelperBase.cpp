/*
 * Carries the global light level to a subclass's SetIntensity. A phase change arrives through the
 * event, and UpdateLightState then either applies the level once or starts a routine that repeats
 * it through dawn or dusk. The event is held from Awake to OnDestroy, so a disabled helper still
 * hears it; OnEnable clears init to force a fresh update.
 */
#include "presentation/daylight/DaylightHelperBase.h"

#include <cmath>

#include "engine/Mathf.h"
#include "engine/scene/GameObject.h"

namespace vellora {
namespace {
bool Twilight(DaylightManager::DaylightMode mode) {
    return mode == DaylightManager::DaylightMode::Dawn || mode == DaylightManager::DaylightMode::Dusk;
}
} // namespace

void DaylightHelperBase::Awake() {
    DaylightManager::OnDaylightChangedEvent.Add(this, &DaylightHelperBase::UpdateLightFromEvent);
}

void DaylightHelperBase::OnDestroy() {
    DaylightManager::OnDaylightChangedEvent.Remove(this, &DaylightHelperBase::UpdateLightFromEvent);
}

void DaylightHelperBase::OnEnable() {
    init = false;
    UpdateLightState();
}

void DaylightHelperBase::UpdateLightFromEvent() {
    if (listenToDaylightEvents) UpdateLightState();
}

void DaylightHelperBase::UpdateLightState() {
    const DaylightManager::DaylightMode now = DaylightManager::CurrentDaylight;
    if (currentDayLight == now && init) return;
    if (Twilight(now)) {
        // Ends an earlier routine first, so that two never step the same light.
        StopSteps();
        if (isActiveAndEnabled() && gameObject()->activeInHierarchy()) steps_ = StartCoroutine(Steps());
    } else {
        ApplyLevel();
    }
    currentDayLight = now;
    init = true;
}

engine::Routine DaylightHelperBase::Steps() {
    // Ends by itself once the phase leaves twilight; the event for day or night applies the final
    // level.
    while (Twilight(DaylightManager::CurrentDaylight)) {
        ApplyLevel();
        co_await engine::WaitSeconds{durationSteps};
    }
}

void DaylightHelperBase::StopSteps() {
    if (IsRunning(steps_)) StopCoroutine(steps_);
    steps_ = {};
}

void DaylightHelperBase::ApplyLevel() {
    const float level = DaylightManager::CurrentDimLevel;
    SetIntensity(inverse ? std::fabs(level - 1.0f) : level);
}

float DaylightHelperBase::ValueOf(float x) const {
    // A NaN or infinite input counts as 1 and gives maxValue. With a range of 0.2 to 0.8, an input
    // of 0.5 gives 0.5.
    const float clamped = std::isfinite(x) ? engine::Mathf::Clamp01(x) : 1.0f;
    return minValue + clamped * (maxValue - minValue);
}

} // namespace vellora
