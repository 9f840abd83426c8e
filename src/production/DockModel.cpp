/*
 * Gives a new dock its delivery slots, as many as the world's configuration lists for it.
 */
#include "production/DockModel.h"

#include "production/WorldCatalog.h"

namespace vellora {

DockModel::DockModel(int dockOrd, int worldID) : DockOrd(dockOrd) {
    const auto& stations = WorldCatalog::GetWorldConfig(worldID).AmountStationsPerDock;
    // A dock without an entry stays empty.
    if (auto it = stations.find(dockOrd); it != stations.end())
        for (int o = 1; o <= it->second; ++o) Deliveries.try_emplace(o, worldID, dockOrd, o);
}

} // namespace vellora
