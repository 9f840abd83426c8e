/*
 * Switches a ship view between its look layers by hiding the whole list and then showing one
 * entry, so the previous look need not be remembered.
 */
#include "stations/delivery/ShipUpgradeHandler.h"

#include <string>

#include "core/LogHelper.h"
#include "stations/delivery/ShipUpgradeLayerUI.h"

namespace vellora {

void ShipUpgradeHandler::SetVisualUpgradeLevel(int level) {
    DisableAllUpgradeLayers();
    // The sign is tested before the cast to size_t, where -1 would become a huge index. With 3
    // layers, levels 0 to 2 pass if their entry is set.
    if (level >= 0 && level < static_cast<int>(upgradeLayers.size()) && upgradeLayers[static_cast<size_t>(level)]) {
        upgradeLayers[static_cast<size_t>(level)]->SetActive(true);
        return;
    }
    LogHelper::LogWarning("ShipUpgradeHandler " + gameObject()->name() + ": no upgrade layer for level " +
                          std::to_string(level));
}

void ShipUpgradeHandler::DisableAllUpgradeLayers() {
    for (const auto& layer : upgradeLayers)
        if (layer) layer->SetActive(false);
}

void ShipUpgradeHandler::TrailSetActive(bool active) {
    if (!upgradeLayers.empty() && upgradeLayers.front()) upgradeLayers.front()->TrailSetActive(active);
}

} // namespace vellora
