/*
 * Turns the light level into an on/off switch for an animator, writing the bool when the state
 * changes or after init was reset.
 */
#include "presentation/daylight/DaylightAnimatorHelper.h"

#include "engine/scene/Animator.h"

namespace vellora {

// The comparison is strict: with the default range and threshold a level of 0.5 is still off.
void DaylightAnimatorHelper::SetIntensity(float newIntensity) { SetOn(onThreshold < ValueOf(newIntensity)); }

void DaylightAnimatorHelper::SetOn(bool on) {
    // OnEnable clears init, so the first call after it writes the bool even if isOn already
    // agrees.
    if (on == isOn && init) return;
    if (auto* animator = GetComponent<engine::Animator>()) animator->SetBool("on", on);
    init = true;
    isOn = on;
}

} // namespace vellora
