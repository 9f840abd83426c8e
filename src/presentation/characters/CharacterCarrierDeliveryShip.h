#pragma once
#include "presentation/characters/CharacterCarrierWalker.h"

namespace vellora {

// The walker of a dock's delivery leg: it lives at the carrier building,
// walks out to the dock's ships one section further each trip, takes their
// goods and brings them home past the sections to the dock pile.
class CharacterCarrierDeliveryShip : public CharacterCarrierWalker {
public:
    // The ship (dock section) being served; replaced only by a value of at
    // least 1, so the last ship stays while the walker goes home.
    int shipOrd = 0;

    CharacterCarrierDeliveryShip() : CharacterCarrierWalker(CarrierVariant::Delivery) {}

    // Dock, outfit, tap, load shown at once and the raw goods' icon.
    void Init(int dockOrder);
    // One state of the leg; other values play nothing.
    void SetState(CarrierHandlerState newState, float timeToComplete, int nextShipOrder);
};

} // namespace vellora
