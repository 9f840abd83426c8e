/*
 * Looks up the highest look level of a world's export building in a fixed table.
 */
#include "production/ExportCatalog.h"

#include <map>

namespace vellora {
namespace {

const std::map<int, int>& MaxVisualLevels() {
    static const std::map<int, int> levels = {{1, 4}, {2, 4}, {3, 4}};
    return levels;
}

} // namespace

int ExportCatalog::GetMaxVisualLevel(int worldID) {
    const auto& levels = MaxVisualLevels();
    // find leaves the table untouched for an unknown world.
    const auto it = levels.find(worldID);
    return it != levels.end() ? it->second : 0;
}

} // namespace vellora
