#pragma once
#include "presentation/movers/WalkerMovementHandler.h"

namespace vellora {
class CreatureRig;

// The animals' walk on the walkers' base: the creature rig walks while the
// animal moves and stands otherwise, also in the frame it arrives. Animals
// are drawn facing left, so their mirroring is the characters' reversed,
// and nothing on them is counter-flipped.
//
//   animal->movement->StartMovingTo(point, 15.0f, Bind(this, &CompanionUI::Arrived),
//                                   Direction_h::none, AnimalMovementHandler::MovementAnimation::running);
//
// Its template is built by content/characters/AnimalPrefabs.cpp.
class AnimalMovementHandler : public WalkerMovementHandler {
public:
    // The rig on the same object.
    CreatureRig* animal() const;

    // Walk on, or Idle.
    void SetMovementAnimationActive(bool active) override;

protected:
    // Right mirrors the animal (x scale negative), left shows it as drawn.
    void FaceTowards(int sign) override;
    bool StillOnArrival() const override { return true; }
};

} // namespace vellora
