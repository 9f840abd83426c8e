/*
 * Remembers the latest size, fill state and animation time given for a ship's boxes; an instant
 * change differs from an animated one only in storing a time of zero.
 */
#include "stations/DeliveryShipPileUI.h"

namespace vellora {

void DeliveryShipPileUI::SetSize(Size newSize) {
    if (newSize == Size::none || newSize == currentSize) return;
    currentSize = newSize;
}

void DeliveryShipPileUI::SetMaxInstant() {
    full = true;
    lastTimeToComplete = 0.0f;
}

void DeliveryShipPileUI::SetEmptyInstant() {
    full = false;
    lastTimeToComplete = 0.0f;
}

void DeliveryShipPileUI::SetMaxAnimated(float timeToComplete) {
    full = true;
    lastTimeToComplete = timeToComplete;
}

void DeliveryShipPileUI::SetEmptyAnimated(float timeToComplete) {
    full = false;
    lastTimeToComplete = timeToComplete;
}

} // namespace vellora
