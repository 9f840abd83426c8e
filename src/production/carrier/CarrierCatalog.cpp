/*
 * Answers lookups about carrier stations from fixed tables keyed by world and dock, with the leg
 * or visual level added where one is needed. Each table is a function-local static, filled on its
 * first call and constant afterwards, so references and pointers into it stay valid while the
 * program runs. The leg, template, facing and highest-level lookups ask for the row check before
 * they read. A key without a row gives a usable fallback, in some lookups with a logged error, so
 * callers need no failure path.
 */
#include "production/carrier/CarrierCatalog.h"

#include <array>
#include <map>
#include <tuple>

#include "core/LogHelper.h"
#include "engine/Log.h"
#include "production/CatalogSelfCheck.h"
#include "production/world/WorldCatalog.h"

namespace vellora {
namespace {

using DockKey = std::pair<int, int>;
using LegKey = std::tuple<int, int, CarrierVariant>;
using LookKey = std::tuple<int, int, int>;

// One row of the leg table. It is fixed data, unlike the Leg of CarrierHandler, which points at
// running state.
struct Leg {
    CarrierType type;
    std::string prefab;
};

// Holds three rows per dock, one for each variant. Worlds 1 to 3 have 2, 3 and 3 docks here, so 8
// docks give 24 rows.
const std::map<LegKey, Leg>& CarrierCarrier() {
    static const std::map<LegKey, Leg> legs = [] {
        std::map<LegKey, Leg> m;
        // The three carrier types share one C++ type, so swapped arguments would still compile.
        // The order is delivery, factory, export.
        auto add = [&m](int world, int dock, CarrierType delivery, CarrierType factory, CarrierType exportLeg) {
            m.emplace(LegKey{world, dock, CarrierVariant::Delivery}, Leg{delivery, "DeliveryLogPrefab_1"});
            m.emplace(LegKey{world, dock, CarrierVariant::Factory}, Leg{factory, "DeliveryLogPrefab_1"});
            m.emplace(LegKey{world, dock, CarrierVariant::Export}, Leg{exportLeg, "DeliveryLogPrefab_1"});
        };
        using T = CarrierType;
        for (int dock = 1; dock <= 2; ++dock) add(1, dock, T::Character, T::Character, T::Character);
        // World 2 is the one with ships: its delivery leg is walked, its factory and export legs
        // go by ship.
        for (int dock = 1; dock <= 3; ++dock) add(2, dock, T::Character, T::Ship, T::Ship);
        for (int dock = 1; dock <= 3; ++dock) add(3, dock, T::Character, T::Character, T::Character);
        return m;
    }();
    return legs;
}

// This table also decides which docks get looks, because BuildingLooks loops over its keys. A row
// for a new world therefore needs a line in the scales there too.
const std::map<DockKey, std::string>& BuildingPrefabs() {
    static const std::map<DockKey, std::string> prefabs = {
        {{1, 1}, "CarrierBuildingPrefab_1"}, {{1, 2}, "CarrierBuildingPrefab_1"}, {{2, 1}, "CarrierBuildingPrefab_2"},
        {{2, 2}, "CarrierBuildingPrefab_2"}, {{2, 3}, "CarrierBuildingPrefab_2"}, {{3, 1}, "CarrierBuildingPrefab_3"},
        {{3, 2}, "CarrierBuildingPrefab_3"}, {{3, 3}, "CarrierBuildingPrefab_3"}, {{4, 1}, "CarrierBuildingPrefab_4"},
        {{4, 2}, "CarrierBuildingPrefab_4"}, {{4, 3}, "CarrierBuildingPrefab_4"},
    };
    return prefabs;
}

// Every dock of a world shares the world's five looks.
const std::map<LookKey, CarrierCatalog::BuildingLook>& BuildingLooks() {
    static const std::map<LookKey, CarrierCatalog::BuildingLook> looks = [] {
        // The {0, 0, 0} entry is the generic look. GetCarrierBuilding fetches it with at(), which
        // throws if the entry is gone.
        std::map<LookKey, CarrierCatalog::BuildingLook> m{{{0, 0, 0}, {"CarrierBuilding_1_1", 1.0f}}};
        const std::map<int, std::array<float, 5>> scales = {
            {1, {1.0f, 1.0f, 1.0f, 1.0f, 1.0f}},
            {2, {1.0f, 1.0f, 1.0f, 1.0f, 1.0f}},
            {3, {1.5f, 1.5f, 2.0f, 1.5f, 2.0f}},
            {4, {2.0f, 2.0f, 2.0f, 2.0f, 2.0f}},
        };
        // scales.at throws for a world that has a building template but no scales, so the two
        // tables must cover the same worlds.
        for (const auto& [key, prefab] : BuildingPrefabs()) {
            const auto [world, dock] = key;
            // Levels count from 0 in the key but from 1 in the sprite name: world 3, level 2
            // becomes "CarrierBuilding_3_3" with scale 2.0.
            for (int level = 0; level < 5; ++level)
                m.emplace(LookKey{world, dock, level},
                          CarrierCatalog::BuildingLook{"CarrierBuilding_" + std::to_string(world) + "_" +
                                                           std::to_string(level + 1),
                                                       scales.at(world)[static_cast<size_t>(level)]});
        }
        return m;
    }();
    return looks;
}

// The highest level is a zero-based index, so 4 opens all five looks of a dock. A dock left out
// here is held to level 0, its first look.
const std::map<DockKey, int>& MaxVisualLevels() {
    static const std::map<DockKey, int> levels = {
        {{1, 1}, 4}, {{1, 2}, 4}, {{2, 1}, 4}, {{2, 2}, 4}, {{2, 3}, 4}, {{3, 1}, 4}, {{3, 2}, 4}, {{3, 3}, 4},
    };
    return levels;
}

const std::map<DockKey, Orientation>& Orientations() {
    using O = Orientation;
    static const std::map<DockKey, Orientation> orientations = {
        {{1, 1}, O::L}, {{1, 2}, O::R}, {{2, 1}, O::R}, {{2, 2}, O::R},
        {{2, 3}, O::R}, {{3, 1}, O::L}, {{3, 2}, O::R}, {{3, 3}, O::R},
    };
    return orientations;
}

// The rows a dock of a playable world lacks (the self-check).
void LogMissingRows() {
    // The docks to check come from the world configuration, not from these tables, so a dock added
    // there without rows here shows up in the log.
    for (int world = 1; world <= 3; ++world) {
        for (const auto& [dock, slots] : WorldCatalog::GetWorldConfig(world).AmountStationsPerDock) {
            const std::string head =
                "CARRIER: worldID " + std::to_string(world) + " \u2013 Dock " + std::to_string(dock);
            auto missing = [&head](const char* ending) { engine::Log::Error(head + " \u2013\u00A0" + ending); };
            if (!BuildingPrefabs().contains({world, dock})) missing("prefab not defnied");
            if (!Orientations().contains({world, dock})) missing("orientation not defnied");
            if (!CarrierCarrier().contains({world, dock, CarrierVariant::Export}))
                missing("CarrierCarrier - Export not defined");
            if (!CarrierCarrier().contains({world, dock, CarrierVariant::Factory}))
                missing("CarrierCarrier - Factory not defined");
            if (!CarrierCarrier().contains({world, dock, CarrierVariant::Delivery}))
                missing("CarrierCarrier - Delivery not defined");
        }
    }
}

// LogMissingRows reads the tables directly. Going through the public getters would lead back into
// this check while it is still running.
void CheckTables() { CatalogSelfCheck::RunOnce(LogMissingRows); }

// Shared by the type and template getters. The result points into the static table, so it must not
// be freed; null means the leg has no row.
const Leg* FindLeg(int worldID, int dockOrd, CarrierVariant variant) {
    CheckTables();
    const auto& legs = CarrierCarrier();
    const auto it = legs.find({worldID, dockOrd, variant});
    return it != legs.end() ? &it->second : nullptr;
}

std::string LegText(int worldID, int dockOrd, CarrierVariant variant) {
    return "world " + std::to_string(worldID) + " dock " + std::to_string(dockOrd) + " variant " +
           CarrierCatalog::VariantName(variant);
}

} // namespace

std::string CarrierCatalog::VariantName(CarrierVariant variant) {
    switch (variant) {
    case CarrierVariant::Delivery: return "Delivery";
    case CarrierVariant::Factory: return "Factory";
    case CarrierVariant::Export: return "Export";
    }
    // Reached by a value outside the three members, such as a cast integer. The number keeps the
    // log line useful.
    return std::to_string(static_cast<int>(variant));
}

CarrierType CarrierCatalog::GetCarrierType(int worldID, int dockOrd, CarrierVariant variant) {
    if (const Leg* leg = FindLeg(worldID, dockOrd, variant)) return leg->type;
    LogHelper::LogError("Carrier Type not defined for " + LegText(worldID, dockOrd, variant) +
                        " returning 'Character'.");
    return CarrierType::Character;
}

std::string CarrierCatalog::GetCarrierPrefabName(int worldID, int dockOrd, CarrierVariant variant) {
    if (const Leg* leg = FindLeg(worldID, dockOrd, variant)) return leg->prefab;
    LogHelper::LogError("Carrier Prefab not configured for " + LegText(worldID, dockOrd, variant));
    // The fallback is the same template that every row of the table names, so a missing row
    // changes nothing but the log.
    return "DeliveryLogPrefab_1";
}

std::string CarrierCatalog::GetCarrierBuildingPrefabName(int worldID, int dock) {
    CheckTables();
    const auto& prefabs = BuildingPrefabs();
    if (const auto it = prefabs.find({worldID, dock}); it != prefabs.end()) return it->second;
    LogHelper::LogError("Carrier building prefab name not configured. Returning Fallback.");
    return "CarrierBuildingPrefab_1";
}

Orientation CarrierCatalog::GetCarrierOrientation(int worldID, int dock) {
    CheckTables();
    const auto& orientations = Orientations();
    if (const auto it = orientations.find({worldID, dock}); it != orientations.end()) return it->second;
    LogHelper::LogError("Carrier building orientation not configured. Returning Fallback.");
    return Orientation::L;
}

// A missing row is answered without an error, since 0 is itself a valid level.
int CarrierCatalog::GetMaxVisualLevel(int worldID, int dockOrd) {
    CheckTables();
    const auto& levels = MaxVisualLevels();
    const auto it = levels.find({worldID, dockOrd});
    return it != levels.end() ? it->second : 0;
}

CarrierCatalog::BuildingLook CarrierCatalog::GetCarrierBuilding(int worldID, int dockOrd, int level) {
    // For world 1, dock 1 and level 7 the cap is 4, which gives "CarrierBuilding_1_5". An unknown
    // world is capped to 0, finds no key and ends at the generic look.
    const int max = GetMaxVisualLevel(worldID, dockOrd);
    if (max < level) level = max;
    const auto& looks = BuildingLooks();
    if (const auto it = looks.find({worldID, dockOrd, level}); it != looks.end()) return it->second;
    return looks.at({0, 0, 0});
}

} // namespace vellora
