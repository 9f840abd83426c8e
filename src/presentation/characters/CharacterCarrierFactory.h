#pragma once
#include "presentation/characters/CharacterCarrierWalker.h"

namespace vellora {

// The walker of a dock's factory leg: it lives at the factory, walks to the
// carrier building, takes goods from the dock pile and carries them into
// the factory.
class CharacterCarrierFactory : public CharacterCarrierWalker {
public:
    CharacterCarrierFactory() : CharacterCarrierWalker(CarrierVariant::Factory) {}

    // Dock, outfit, tap, load shown at once and the raw goods' icon.
    void Init(int dockOrder);
    // One state of the leg; other values play nothing.
    void SetState(CarrierHandlerState newState, float timeToComplete);
};

} // namespace vellora
