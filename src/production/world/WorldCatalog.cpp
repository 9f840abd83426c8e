/*
 * Keeps the worlds' configuration rows and icon names in tables built on first use, with a
 * substitute for ids that have no entry. It also judges whether a world is still untouched, by
 * comparing its record with the configured starting coins and with level 1 of its first stations.
 */
#include "production/world/WorldCatalog.h"

#include <map>

#include "core/GameData.h"
#include "core/LogHelper.h"
#include "core/device/PlatformHelper.h"
#include "core/media/SpriteLoader.h"

namespace vellora {
namespace {

WorldConfigObject Row(double coins, int credibility, int carriers, WorldConfigObject::CountMap stations,
                      WorldConfigObject::CountMap monuments) {
    WorldConfigObject row;
    row.CoinsStartingAmount = coins;
    row.CredibilityNeeded = credibility;
    row.AmountCarriers = carriers;
    row.AmountStationsPerDock = std::move(stations);
    row.StagesPerMonuments = std::move(monuments);
    return row;
}

// World 1's row reads: 100 starting coins, no credibility needed, two carriers, docks of five and
// seven slots, and one monument of four stages.
const std::map<int, WorldConfigObject>& Rows() {
    static const std::map<int, WorldConfigObject> rows = {
        {1, Row(100, 0, 2, {{1, 5}, {2, 7}}, {{1, 4}})},
        {2, Row(200, 0, 3, {{1, 6}, {2, 5}, {3, 7}}, {{1, 4}, {2, 5}})},
        {3, Row(300, 50, 3, {{1, 6}, {2, 6}, {3, 6}}, {{1, 5}, {2, 5}})},
        {4, Row(400, 100, 3, {{1, 6}, {2, 6}, {3, 6}}, {{1, 5}, {2, 5}})},
    };
    return rows;
}

const std::map<int, std::string>& WorldIcons() {
    static const std::map<int, std::string> icons = {{1, "island_level_1"},
                                                     {2, "island_level_2"},
                                                     {3, "island_level_2"}};
    return icons;
}

} // namespace

const WorldConfigObject& WorldCatalog::GetWorldConfig(int id) {
    const auto& rows = Rows();
    if (auto it = rows.find(id); it != rows.end()) return it->second;
    if (PlatformHelper::IsDesktop()) LogHelper::Log("World Config for ID " + std::to_string(id) + " not available!");
    // Row 3 must exist, or at() throws. Id 9, for example, gets 300 coins and three docks of six
    // slots; only desktop logs the substitution.
    return rows.at(3);
}

std::string WorldCatalog::WorldName(int id) {
    switch (id) {
    case 1: return "Varovuze Dededav";
    case 2: return "Mining Beach";
    case 3: return "Vulcano Peninsula";
    default: return "World #" + std::to_string(id);
    }
}

const engine::Sprite* WorldCatalog::WorldIcon(int id) {
    const auto& icons = WorldIcons();
    if (auto it = icons.find(id); it != icons.end()) return SpriteLoader::GetSpriteByName(it->second);
    LogHelper::LogWarning("World Icon Sprite not configured for world " + std::to_string(id) +
                          ". Returning fallback (world 1 icon).");
    return SpriteLoader::GetSpriteByName(icons.at(1));
}

bool WorldCatalog::WorldIsNew(int id) {
    const WorldModel* world = GameData::World(id);
    return world ? WorldIsNew(*world) : true;
}

bool WorldCatalog::WorldIsNew(const WorldModel& w) {
    // Strictly greater, because a fresh record starts with the total equal to the starting amount:
    // in world 1 a total of 100 still passes and 101 does not.
    if (w.TotalWorldCoins > GetWorldConfig(w.ID).CoinsStartingAmount) return false;
    if (w.Export.Level > 1) return false;
    // Only the first slot of dock 1, factory 1 and carrier 1 are looked at. A missing station is
    // skipped and so counts as no progress.
    if (auto dock = w.Docks.find(1); dock != w.Docks.end()) {
        if (auto slot = dock->second.Deliveries.find(1);
            slot != dock->second.Deliveries.end() && slot->second.Level > 1)
            return false;
    }
    if (auto factory = w.Factories.find(1); factory != w.Factories.end() && factory->second.Level > 1) return false;
    if (auto carrier = w.Carriers.find(1); carrier != w.Carriers.end() && carrier->second.Level > 1) return false;
    return true;
}

} // namespace vellora
