#pragma once
#include "presentation/characters/CharacterCarrierWalker.h"

namespace vellora {

// The walker of a dock's export leg: it lives at the export harbour, walks
// to the factory (or, while the factory is locked, to the carrier building)
// and carries the goods to the harbour.
class CharacterCarrierExport : public CharacterCarrierWalker {
public:
    CharacterCarrierExport() : CharacterCarrierWalker(CarrierVariant::Export) {}

    // Dock, outfit, tap, a hidden action button and the load shown at once.
    void Init(int dockOrder);
    // One state of the leg; other values play nothing. The factory's lock is
    // read as a walk starts.
    void SetState(CarrierHandlerState newState, float timeToComplete);
    // The action button shows the box the walker fetches: the raw goods
    // while the factory is locked, else the product of its stage.
    void UpdateActionButtonIcon();
};

} // namespace vellora
