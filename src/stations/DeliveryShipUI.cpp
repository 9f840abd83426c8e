/*
 * Passes a ship's look level to its upgrade handlers and remembers what was passed.
 */
#include "stations/DeliveryShipUI.h"

#include <algorithm>

#include "stations/ShipUpgradeHandler.h"

namespace vellora {

void DeliveryShipUI::SetUpgradeLevel(int newLevel, bool /*init*/) {
    // A request for 20 shows 14, and -3 shows 0.
    const int level = std::clamp(newLevel, 0, 14);
    for (ShipUpgradeHandler* handler : gameObject()->GetComponentsInChildren<ShipUpgradeHandler>(true))
        handler->SetVisualUpgradeLevel(level);
    currentVisualLevel = level;
}

} // namespace vellora
