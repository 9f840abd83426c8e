/*
 * Gives the walkers' base its character side: the body is mirrored through the sign of its x
 * scale, the panels are mirrored back, and the animator's movement bools follow the walk. The base
 * clears the animation at the start of each Update and turns it on again while a walk is stepping.
 */
#include "presentation/movers/CharacterMovementHandler.h"

#include <cmath>

#include "engine/scene/Animator.h"
#include "engine/scene/Transform.h"
#include "presentation/characters/CharacterHandler.h"
#include "presentation/characters/CharacterRig.h"

namespace vellora {

void CharacterMovementHandler::Turn(int i) {
    // 0 would squash the character to nothing and lose its size for good.
    if (i == 0) return;
    const int sign = i < 0 ? -1 : 1;
    engine::Vec3 scale = transform()->localScale();
    // Only the sign changes, the size stays: -0.8 turned to the right becomes 0.8.
    scale.x = std::fabs(scale.x) * static_cast<float>(sign);
    transform()->SetLocalScale(scale);
    FlipPanels(sign);
}

void CharacterMovementHandler::FlipPanels(int i) {
    for (const engine::Ref<engine::GameObject>& panel : notFlippingPanels)
        if (panel) panel->transform()->SetLocalScale({static_cast<float>(i), 1.0f, 1.0f});
}

void CharacterMovementHandler::SetMovementAnimationActive(bool active) {
    engine::Animator* animator = character ? character->animator.get() : nullptr;
    if (!animator) return;
    // Set every frame of every walker: hashed once.
    static constexpr engine::Animator::ParameterName kRun{CharacterRig::Run}, kWalk{CharacterRig::Walk};
    if (active) {
        // Sets one bool only; the clearing call that opens Update has already put the other one
        // off.
        animator->SetBool(movementAnimation == MovementAnimation::walking ? kWalk : kRun, true);
        return;
    }
    if (animator->parametersVersion() == stillAt_) return;
    animator->SetBool(kRun, false);
    animator->SetBool(kWalk, false);
    // Read after both writes, so that their own changes do not count as news.
    stillAt_ = animator->parametersVersion();
}

void CharacterMovementHandler::Start() {
    characterHandler = GetComponent<CharacterHandler>();
    if (character && character->animator) character->animator->SetBool(CharacterRig::Ready, false);
}

} // namespace vellora
