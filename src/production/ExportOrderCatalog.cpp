/*
 * Picks the order building's template name for a world from a fixed table.
 */
#include "production/ExportOrderCatalog.h"

#include <map>

#include "core/LogHelper.h"

namespace vellora {

std::string ExportOrderCatalog::GetExportOrderPrefabName(int worldID) {
    static const std::map<int, std::string> exportOrderPrefabs = {
        {0, "ExportOrderBuilding_w2"},
        {1, "ExportOrderBuilding_w2"},
        {2, "ExportOrderBuilding_w2"},
        {3, "ExportOrderBuilding_w3"},
    };
    if (auto it = exportOrderPrefabs.find(worldID); it != exportOrderPrefabs.end()) return it->second;
    LogHelper::LogError("ExportOrder building prefab name not configured. Returning Fallback.");
    // Row 0 has to stay in the table: at throws when the key is missing, and this is the last
    // resort.
    return exportOrderPrefabs.at(0);
}

} // namespace vellora
