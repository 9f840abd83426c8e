/*
 * Adapts the walker movement to animals by mirroring the transform and switching the creature rig
 * between walking and idle.
 */
#include "presentation/movers/AnimalMovementHandler.h"

#include <cmath>

#include "engine/scene/Transform.h"
#include "presentation/animals/CreatureRig.h"

namespace vellora {

CreatureRig* AnimalMovementHandler::animal() const { return GetComponent<CreatureRig>(); }

void AnimalMovementHandler::FaceTowards(int sign) {
    // Taking the absolute value first keeps repeated calls from flipping back; a sign of 0 counts
    // as left.
    engine::Vec3 scale = transform()->localScale();
    scale.x = std::fabs(scale.x) * (sign > 0 ? -1.0f : 1.0f);
    transform()->SetLocalScale(scale);
}

void AnimalMovementHandler::SetMovementAnimationActive(bool active) {
    if (CreatureRig* rig = animal()) rig->SetState(active ? CreatureRig::State::Walk : CreatureRig::State::Idle);
}

} // namespace vellora
