#include "ui/RotateConstantlyHelper.h"

#include <cmath>

#include "engine/scene/Transform.h"

namespace vellora {

void RotateConstantlyHelper::Update() {
    if (!isActive) return;
    engine::Transform* t = transform();
    // Kept within one turn so that hours of spinning lose no precision.
    t->SetLocalRotationZ(std::fmod(t->localRotationZ() + (clockise ? -speed : speed), 360.0f));
}

} // namespace vellora
