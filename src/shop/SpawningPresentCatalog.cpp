/*
 * Supplies a present's icon and scale by world from tables built on first use. GetIcon searches
 * the rows that Icons builds, and their order decides its fallback.
 */
#include "shop/SpawningPresentCatalog.h"

#include <map>

#include "core/media/SpriteLoader.h"
#include "engine/Random.h"

namespace vellora {

const std::vector<std::pair<SpawningPresentCatalog::IconKey, std::array<std::string, 3>>>&
SpawningPresentCatalog::Icons() {
    static const auto table = [] {
        std::vector<std::pair<IconKey, std::array<std::string, 3>>> rows;
        for (int world = 1; world <= 3; ++world)
            for (LocationType type : {LocationType::Land, LocationType::Water}) {
                // World 2 on water gives the stem w2_gold_water_, to which 1, 2 and 3 are added.
                const std::string stem =
                    "w" + std::to_string(world) + (type == LocationType::Land ? "_gold_land_" : "_gold_water_");
                rows.push_back({{world, type}, {stem + "1", stem + "2", stem + "3"}});
            }
        return rows;
    }();
    return table;
}

engine::Vec2 SpawningPresentCatalog::GetScaleForWorld(int worldID) {
    static const std::map<int, float> scales = {{0, 1.0f}, {1, 1.0f}, {2, 0.8f}, {3, 0.8f}};
    const auto it = scales.find(worldID);
    const float s = it != scales.end() ? it->second : scales.at(0);
    return {s, s};
}

const engine::Sprite* SpawningPresentCatalog::GetIcon(int worldID, LocationType locationType) {
    const std::array<std::string, 3>* names = nullptr;
    // An exact match ends the search. Until then each row of the same kind replaces the candidate,
    // so world 7 on land ends with the names of world 3.
    for (const auto& [key, icons] : Icons()) {
        if (key == IconKey{worldID, locationType}) {
            names = &icons;
            break;
        }
        if (key.second == locationType) names = &icons;
    }
    if (!names) return SpriteLoader::missingSprite();
    // Relies on Range leaving out its upper bound: with three names the pick must be 0, 1 or 2.
    const int pick = engine::Random::Shared().Range(0, static_cast<int>(names->size()));
    return SpriteLoader::GetSpriteByName((*names)[static_cast<size_t>(pick)], false);
}

} // namespace vellora
