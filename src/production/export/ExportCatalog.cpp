/*
 * Answers lookups of export building sprites, ship and building templates and champion facings
 * from tables built once on first use. The public lookups go through Get, which triggers the
 * self-check and then returns the shared tables. Missing keys lead to fallback rows or fixed
 * values, so those rows have to stay in the tables. The one thing that changes afterwards is the
 * set of ship gaps already warned about.
 */
#include "production/export/ExportCatalog.h"

#include <algorithm>
#include <map>
#include <set>

#include "core/LogHelper.h"
#include "engine/Static.h"
#include "production/CatalogSelfCheck.h"

namespace vellora {
namespace {

using Key = std::pair<int, int>;
using PellickExtensions::Direction_h;

engine::Static<std::set<Key>> warnedShipGaps;

struct Tables {
    std::map<Key, std::pair<std::string, float>> exportBuildingSprite;
    std::map<int, int> maxVisualLevel;
    std::map<Key, std::pair<std::string, int>> exportShipPrefabs;
    std::map<int, std::string> exportPrefabs;
    std::map<int, Direction_h> championOrientation;

    Tables() {
        // The row GetExportBuilding falls back to with at, which would throw if this entry were
        // removed.
        exportBuildingSprite[{0, 0}] = {"exportBuilding_1_1", 1.0f};
        const float scales[4][5] = {
            {1.0f, 1.0f, 1.0f, 1.0f, 1.0f},
            {1.2f, 1.2f, 1.2f, 1.2f, 1.2f},
            {1.5f, 1.5f, 1.5f, 1.5f, 1.5f},
            {2.0f, 1.5f, 1.5f, 1.5f, 2.0f},
        };
        // Levels count from 0 while sprite names count from 1, so world 2 at level 3 gets
        // exportBuilding_2_4 with scale 1.2.
        for (int world = 1; world <= 4; ++world)
            for (int level = 0; level <= 4; ++level)
                exportBuildingSprite[{world, level}] = {"exportBuilding_" + std::to_string(world) + "_" +
                                                            std::to_string(level + 1),
                                                        scales[world - 1][level]};

        maxVisualLevel = {{1, 4}, {2, 4}, {3, 4}};

        // Levels 6 to 11 share the sixth template but still need rows of their own, because
        // GetExportShipPrefab counts a world's rows to find its highest level.
        for (int world = 1; world <= 3; ++world)
            for (int level = 1; level <= 11; ++level)
                exportShipPrefabs[{world, level}] = {"ExportShipPrefab_" + std::to_string(level < 6 ? level : 6), 1};

        exportPrefabs = {{1, "ExportBuildingsPrefab_1"},
                         {2, "ExportBuildingsPrefab_2"},
                         {3, "ExportBuildingsPrefab_3"},
                         {4, "ExportBuildingsPrefab_4"}};

        championOrientation = {{0, Direction_h::right},
                               {1, Direction_h::right},
                               {2, Direction_h::left},
                               {3, Direction_h::left}};
    }

    // Every playable world needs its building and its first ship.
    void Evaluate() const {
        // Does not stop at the first gap: each one is logged, and the flag only holds back the
        // success message.
        bool missing = false;
        for (int world = 1; world <= 3; ++world) {
            if (!exportPrefabs.contains(world)) {
                LogHelper::LogError("EXPORT: World " + std::to_string(world) + " – Export prefab not configured.");
                missing = true;
            }
            if (!exportShipPrefabs.contains({world, 1})) {
                LogHelper::LogError("EXPORTSHIP: World " + std::to_string(world) + " – Export prefab not configured.");
                missing = true;
            }
        }
        if (!missing) LogHelper::Log("Export Catalog evaluated without Error");
    }
};

const Tables& Built() {
    static const Tables tables;
    return tables;
}

// The self-check.
void LogMissingRows() { Built().Evaluate(); }

// The self-check reads Built directly. Going through Get would make it enter RunOnce again while
// it is still running.
const Tables& Get() {
    CatalogSelfCheck::RunOnce(LogMissingRows);
    return Built();
}

} // namespace

int ExportCatalog::GetMaxVisualLevel(int worldID) {
    const auto& levels = Get().maxVisualLevel;
    const auto it = levels.find(worldID);
    return it != levels.end() ? it->second : 0;
}

// An unknown world is capped at level 0 first. World 9 at level 3 becomes (9, 0), finds no row and
// ends at (0, 0). A negative level is not raised and also gets the fallback.
std::pair<std::string, float> ExportCatalog::GetExportBuilding(int worldID, int level) {
    const int maxLevel = GetMaxVisualLevel(worldID);
    if (level > maxLevel) level = maxLevel;
    const auto& sprites = Get().exportBuildingSprite;
    const auto it = sprites.find({worldID, level});
    return it != sprites.end() ? it->second : sprites.at({0, 0});
}

std::pair<std::string, int> ExportCatalog::GetExportShipPrefab(int worldID, int visualLevel) {
    const auto& ships = Get().exportShipPrefabs;
    int count = 0;
    // The number of rows serves as the highest level, which holds only while each world's rows run
    // from 1 without a gap.
    for (const auto& [key, value] : ships) count += key.first == worldID;
    // This warning repeats on every call. World 1 has 11 rows, so level 14 is treated as 11 and
    // gives ExportShipPrefab_6.
    if (visualLevel > count) {
        LogHelper::LogWarning("Export Ship: Visual level: " + std::to_string(visualLevel) +
                              ". Max configured level: " + std::to_string(count));
        visualLevel = count;
    }
    // The first ship stands for the levels below the first boost step, which
    // the table starts after.
    visualLevel = std::max(visualLevel, 1);
    // A world without rows has been capped to 0 and raised to 1 by now, so it misses here and
    // takes the fallback. Raising before capping would leave it at 0.
    if (const auto it = ships.find({worldID, visualLevel}); it != ships.end()) return it->second;
    // A real gap in the table, said once: the ship asks again at every return.
    if (warnedShipGaps.insert({worldID, visualLevel}).second)
        LogHelper::LogWarning("ExportShip prefab name not configured. Returning Fallback.");
    // This row must exist, since at throws on a missing key.
    return ships.at({1, 1});
}

std::string ExportCatalog::GetExportPrefabName(int worldID) {
    const auto& prefabs = Get().exportPrefabs;
    if (const auto it = prefabs.find(worldID); it != prefabs.end()) return it->second;
    LogHelper::LogError("Export building prefab name not configured. Returning Fallback.");
    // Repeats the name of world 1's row, so a renamed template has to be changed in both places.
    return "ExportBuildingsPrefab_1";
}

Direction_h ExportCatalog::GetChampionOrientation(int worldID) {
    const auto& facings = Get().championOrientation;
    const auto it = facings.find(worldID);
    // Row 0 is the default for worlds the table does not know and must not be removed.
    return it != facings.end() ? it->second : facings.at(0);
}

} // namespace vellora
