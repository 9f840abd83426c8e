/*
 * Builds a dock's slots from its world's configuration and works out its figures from them on each
 * call, so no stored total can go stale.
 */
#include "production/world/DockModel.h"

#include <algorithm>

#include "production/world/WorldCatalog.h"

namespace vellora {

DockModel::DockModel(int dockOrd, int worldID) : DockOrd(dockOrd) {
    const auto& stations = WorldCatalog::GetWorldConfig(worldID).AmountStationsPerDock;
    // A dock the row does not list keeps an empty Deliveries; dock 1 of world 1 gets slots 1 to 5.
    if (auto it = stations.find(dockOrd); it != stations.end())
        for (int o = 1; o <= it->second; ++o) Deliveries.try_emplace(o, worldID, dockOrd, o);
}

int DockModel::AmountUnlockedShips() const {
    return static_cast<int>(
        std::count_if(Deliveries.begin(), Deliveries.end(), [](const auto& slot) { return slot.second.Unlocked; }));
}

int DockModel::ChampionLevelNeededToAutomateAll() const {
    int needed = 0;
    for (const auto& [ord, slot] : Deliveries)
        if (slot.Unlocked) needed = std::max(needed, slot.ChampionLevelNeededForAutomation());
    return needed;
}

} // namespace vellora
