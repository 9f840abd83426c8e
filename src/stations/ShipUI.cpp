/*
 * Looks up the parts of a ship view on every call instead of keeping them. Movement, orientation
 * and button sit on the ship's own object, the character on a separate one that may be unset, so
 * callers check for null.
 */
#include "stations/ShipUI.h"

#include "presentation/CharacterHandler.h"
#include "presentation/ShipOrientationHandler.h"
#include "stations/DeliveryShipMovementHandler.h"
#include "ui/buttons/ButtonHandler.h"

namespace vellora {

CharacterHandler* ShipUI::character() const {
    return characterObject ? characterObject->GetComponent<CharacterHandler>() : nullptr;
}

DeliveryShipMovementHandler* ShipUI::movement() const { return GetComponent<DeliveryShipMovementHandler>(); }

ShipOrientationHandler* ShipUI::orientation() const { return GetComponent<ShipOrientationHandler>(); }

ButtonHandler* ShipUI::button() const { return GetComponent<ButtonHandler>(); }

} // namespace vellora
