/*
 * Looks up the highest look level of a carrier building in a fixed table keyed by world and dock.
 */
#include "production/CarrierCatalog.h"

#include <map>
#include <utility>

namespace vellora {
namespace {

const std::map<std::pair<int, int>, int>& MaxVisualLevels() {
    static const std::map<std::pair<int, int>, int> levels = {
        {{1, 1}, 4}, {{1, 2}, 4}, {{2, 1}, 4}, {{2, 2}, 4}, {{2, 3}, 4}, {{3, 1}, 4}, {{3, 2}, 4}, {{3, 3}, 4},
    };
    return levels;
}

} // namespace

int CarrierCatalog::GetMaxVisualLevel(int worldID, int dockOrd) {
    const auto& levels = MaxVisualLevels();
    // Uses find because the table is const and has gaps: world 1, dock 3 gives 0.
    const auto it = levels.find({worldID, dockOrd});
    return it != levels.end() ? it->second : 0;
}

} // namespace vellora
