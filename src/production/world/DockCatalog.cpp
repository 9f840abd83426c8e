/*
 * Answers questions about a dock's look from constant tables, each built on its first use and
 * shared by later calls. A lookup searches by (world, dock) or (world, dock, slot) and returns a
 * substitute when the key has no row. The path pictures take two steps: the key gives a type, and
 * the type gives four names. Missing orientations, distances and prefabs are logged at the lookup;
 * a missing type is reported once, on desktop, when the type table is built.
 */
#include "production/world/DockCatalog.h"

#include <map>
#include <tuple>
#include <utility>

#include "core/LogHelper.h"
#include "core/device/PlatformHelper.h"
#include "production/world/WorldCatalog.h"

namespace vellora {
namespace {

using DockKey = std::pair<int, int>;
using SectionKey = std::tuple<int, int, int>;
using DockType = DockCatalog::DockType;
using Sprites = std::array<std::string, 4>;

// Ordinals start at 1, so this key cannot clash with a real dock. The distance and prefab tables
// must keep a row under it: their lookups end in at(Fallback), which throws std::out_of_range
// without one.
constexpr DockKey Fallback{0, 0};

// The wood1 row must stay, because GetDockSpritesByType reads it with at() for a type that has no
// row.
const std::map<DockType, Sprites>& DockSprites() {
    static const std::map<DockType, Sprites> sprites = {
        {DockType::wood1, {"dock1_way_start", "dock1_way_long", "dock1_way_1", "dock1_way_end"}},
        {DockType::wood2, {"", "", "", ""}},
        {DockType::empty, {"", "", "", ""}},
    };
    return sprites;
}

// Every dock the world rows count must have a look; gaps only show in the log.
void CheckDockTypes(const std::map<DockKey, DockType>& types) {
    if (!PlatformHelper::IsDesktop()) return;
    // Covers worlds 1 to 3. Their rows count 2, 3 and 3 docks, and all eight pairs have a type
    // below, so nothing is logged as the tables stand.
    for (int world = 1; world <= WorldCatalog::DefinedWorlds; ++world)
        for (const auto& [dock, slots] : WorldCatalog::GetWorldConfig(world).AmountStationsPerDock)
            if (!types.count({world, dock}))
                LogHelper::LogError("[DockCatalog] Dock type not configured for world " + std::to_string(world) +
                                    " dock " + std::to_string(dock));
}

const std::map<DockKey, DockType>& DockTypes() {
    static const std::map<DockKey, DockType> types = [] {
        std::map<DockKey, DockType> t = {
            {{1, 1}, DockType::wood1}, {{1, 2}, DockType::wood1}, {{2, 1}, DockType::empty}, {{2, 2}, DockType::empty},
            {{2, 3}, DockType::empty}, {{3, 1}, DockType::empty}, {{3, 2}, DockType::wood1}, {{3, 3}, DockType::empty},
        };
        // Runs inside the initializer, so once per run. The table is passed in because calling
        // DockTypes() from here would re-enter the static's own initialization, which is undefined
        // behaviour.
        CheckDockTypes(t);
        return t;
    }();
    return types;
}

const std::map<DockKey, std::string>& DockPrefabs() {
    static const std::map<DockKey, std::string> prefabs = {
        {Fallback, "DockPrefab_w1"}, {{1, 1}, "DockPrefab_w1"},   {{1, 2}, "DockPrefab_w1"},
        {{2, 1}, "DockPrefab_w2"},   {{2, 2}, "DockPrefab_w2"},   {{2, 3}, "DockPrefab_w2"},
        {{3, 1}, "DockPrefab_w3_1"}, {{3, 2}, "DockPrefab_w3_2"}, {{3, 3}, "DockPrefab_w3_3"},
    };
    return prefabs;
}

const std::map<DockKey, float>& VerticalDockDistances() {
    static const std::map<DockKey, float> distances = {
        {Fallback, -2.17f}, {{1, 1}, -2.26f}, {{1, 2}, -2.26f}, {{2, 1}, -2.9f},  {{2, 2}, -2.9f},
        {{2, 3}, -2.9f},    {{3, 1}, -2.26f}, {{3, 2}, -2.26f}, {{3, 3}, -2.26f},
    };
    return distances;
}

const std::map<SectionKey, Orientation>& SectionOrientations() {
    static const std::map<SectionKey, Orientation> orientations = [] {
        constexpr Orientation R = Orientation::R;
        constexpr Orientation L = Orientation::L;
        std::map<SectionKey, Orientation> m;
        // Numbers the facings by their place in the list, from 1: add(3, 1, {L, R, ...}) stores L
        // under (3, 1, 1) and R under (3, 1, 2). A changed order therefore turns other slots.
        // emplace keeps the first entry if a key comes twice.
        auto add = [&m](int world, int dock, std::initializer_list<Orientation> facings) {
            int slot = 1;
            for (Orientation o : facings) m.emplace(SectionKey{world, dock, slot++}, o);
        };
        // A list may be longer than the dock's slot count: dock 1 of world 1 has five slots in
        // WorldCatalog and seven facings here. A shorter list would send the last slots to the
        // logged R default.
        add(1, 1, {R, L, R, L, R, L, R});
        add(1, 2, {R, L, R, L, R, L, R});
        add(2, 1, {R, L, R, L, R, L, R});
        add(2, 2, {R, L, R, L, R, L, R});
        add(2, 3, {R, L, R, L, R, L, R});
        add(3, 1, {L, R, L, R, L, L, R});
        add(3, 2, {R, L, R, L, R, L, R});
        add(3, 3, {R, R, L, R, L, L});
        return m;
    }();
    return orientations;
}

} // namespace

Orientation DockCatalog::GetDockSectionOrientation(int worldID, int dockOrd, int shipOrd) {
    const auto& orientations = SectionOrientations();
    if (auto it = orientations.find({worldID, dockOrd, shipOrd}); it != orientations.end()) return it->second;
    LogHelper::LogError("Docksection orientation not configured for world " + std::to_string(worldID) + " dock " +
                        std::to_string(dockOrd) + " shipOrd " + std::to_string(shipOrd));
    return Orientation::R;
}

float DockCatalog::GetVerticalDockDistance(int worldID, int dockOrd) {
    const auto& distances = VerticalDockDistances();
    // (4, 1) has no row, for example, so it logs the warning and gives -2.17.
    if (auto it = distances.find({worldID, dockOrd}); it != distances.end()) return it->second;
    LogHelper::LogWarning("[DockCatalog] Vertical dock distance not configured for world " + std::to_string(worldID) +
                          " and dockOrd " + std::to_string(dockOrd) + ". Returning Fallback.");
    return distances.at(Fallback);
}

std::string DockCatalog::GetDockPrefab(int worldID, int dockOrd) {
    const auto& prefabs = DockPrefabs();
    if (auto it = prefabs.find({worldID, dockOrd}); it != prefabs.end()) return it->second;
    LogHelper::LogWarning("[DockCatalog] Dockprefab not configured for world " + std::to_string(worldID) +
                          ". Returning fallback.");
    return prefabs.at(Fallback);
}

std::array<std::string, 4> DockCatalog::GetDockSpritesForWorld(int worldID, int dockOrd) {
    const auto& types = DockTypes();
    const auto it = types.find({worldID, dockOrd});
    // A configured empty type is not a miss: (2, 1) gives four empty names, while (4, 1) has no
    // row and gives wood1's.
    return GetDockSpritesByType(it != types.end() ? it->second : DockType::wood1);
}

// Names only: the dock view loads them, and a picture that does not load
// falls back to wood1's at the same place once sprites are loaded by name.
std::array<std::string, 4> DockCatalog::GetDockSpritesByType(DockType dockType) {
    const auto& sprites = DockSprites();
    const auto it = sprites.find(dockType);
    return it != sprites.end() ? it->second : sprites.at(DockType::wood1);
}

} // namespace vellora
