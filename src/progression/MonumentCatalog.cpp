/*
 * Maps a world and monument number to a template name through a fixed table built on first use.
 */
#include "progression/MonumentCatalog.h"

#include <map>
#include <utility>

namespace vellora {

std::string MonumentCatalog::GetMonumentPrefab(int worldID, int monumentOrd) {
    static const std::map<std::pair<int, int>, std::string> prefabs = {
        {{0, 0}, "Monument_1"}, {{1, 1}, "Monument_1"}, {{2, 1}, "Monument_2"},
        {{2, 2}, "Monument_3"}, {{3, 1}, "Monument_4"}, {{3, 2}, "Monument_5"},
    };
    auto it = prefabs.find({worldID, monumentOrd});
    // The (0, 0) row must stay, as at() throws without it; (1, 2), for example, falls back to
    // "Monument_1".
    return it != prefabs.end() ? it->second : prefabs.at({0, 0});
}

} // namespace vellora
