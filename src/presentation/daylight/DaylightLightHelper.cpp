/*
 * Writes the mapped light level to the object's Light2D, and does nothing without one.
 */
#include "presentation/daylight/DaylightLightHelper.h"

#include "engine/render/Light2D.h"

namespace vellora {

void DaylightLightHelper::SetIntensity(float newIntensity) {
    if (auto* light = GetComponent<engine::Light2D>()) light->intensity = ValueOf(newIntensity);
}

} // namespace vellora
