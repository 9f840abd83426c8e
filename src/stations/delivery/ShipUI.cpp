/*
 * Looks up a ship template's components by type on each call; nothing is cached, so a caller gets
 * whatever the objects carry at that moment.
 */
#include "stations/delivery/ShipUI.h"

#include "presentation/characters/CharacterHandler.h"
#include "presentation/movers/ShipOrientationHandler.h"
#include "stations/delivery/DeliveryShipMovementHandler.h"
#include "ui/buttons/ButtonHandler.h"

namespace vellora {

CharacterHandler* ShipUI::character() const {
    // The skipper is an object of its own and may be unset, unlike the ship's own object used by
    // the others.
    return characterObject ? characterObject->GetComponent<CharacterHandler>() : nullptr;
}

DeliveryShipMovementHandler* ShipUI::movement() const { return GetComponent<DeliveryShipMovementHandler>(); }

ShipOrientationHandler* ShipUI::orientation() const { return GetComponent<ShipOrientationHandler>(); }

ButtonHandler* ShipUI::button() const { return GetComponent<ButtonHandler>(); }

} // namespace vellora
