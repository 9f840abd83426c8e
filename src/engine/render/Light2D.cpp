/*
 * Lights register themselves while enabled, and the first active global one found in the registry
 * sets the world's colour multiply.
 */
#include "engine/render/Light2D.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/Mathf.h"

namespace vellora::engine {

using Lights = ComponentRegistry<Light2D>;

Light2D::~Light2D() { Lights::Remove(this); }
void Light2D::OnEnable() { Lights::Add(this); }
void Light2D::OnDisable() { Lights::Remove(this); }

Color Light2D::GlobalMultiply() {
    for (const Light2D* l : Lights::All()) {
        if (l->type != Type::Global || !l->isActiveAndEnabled()) continue;
        // An intensity that is not finite counts as 1, leaving the light's plain colour.
        const float i = std::isfinite(l->intensity) ? l->intensity : 1.0f;
        return {Mathf::Clamp01(l->color.r * i), Mathf::Clamp01(l->color.g * i), Mathf::Clamp01(l->color.b * i), 1.0f};
    }
    return Color::white();
}

} // namespace vellora::engine
