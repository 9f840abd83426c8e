/*
 * Writes the mapped light level to the sprite's alpha and leaves its red, green and blue as they
 * are.
 */
#include "presentation/daylight/DaylightTransparencyHelper.h"

#include "engine/render/SpriteRenderer.h"

namespace vellora {

void DaylightTransparencyHelper::SetIntensity(float newIntensity) {
    if (auto* sprite = GetComponent<engine::SpriteRenderer>()) {
        engine::Color c = sprite->color;
        c.a = ValueOf(newIntensity);
        sprite->color = c;
    }
}

} // namespace vellora
