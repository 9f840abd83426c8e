#pragma once
#include <cstdint>

#include "engine/scene/Ref.h"
#include "presentation/movers/WalkerMovementHandler.h"

namespace vellora {
class CharacterHandler;
class CharacterRig;

// The characters' walk on the walkers' base: the rig's run or walk animation
// plays while the character moves. Labels and icons in `notFlippingPanels`
// are counter-mirrored so that they read in both facings.
//
//   movement->StartMovingTo(path->GetWalkingToPath(false), 4.0f, Bind(this, &Walker::Arrived),
//                           Direction_h::left, CharacterMovementHandler::MovementAnimation::walking);
//
// Its template is built by content/characters/CharacterPrefab.cpp.
class CharacterMovementHandler : public WalkerMovementHandler {
public:
    // The rig: its animator gets the bools "Ready", "Run" and "Walk".
    engine::Ref<CharacterRig> character;
    // The handler on the same object, found when the object starts.
    engine::Ref<vellora::CharacterHandler> characterHandler;

    using WalkerMovementHandler::Turn;
    // By the sign of i: -1 faces left, +1 right; 0 changes nothing.
    void Turn(int i);
    // The panels get local scale (i, 1, 1).
    void FlipPanels(int i);

    // The walk or run bool on, or both off.
    void SetMovementAnimationActive(bool active) override;

protected:
    void Start() override;
    void FaceTowards(int sign) override { Turn(sign); }

private:
    // The animator's version right after this handler last set both movement
    // bools false: while it holds, they are false still.
    uint64_t stillAt_ = UINT64_MAX;
};

} // namespace vellora
