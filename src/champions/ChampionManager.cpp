#include "champions/ChampionManager.h"

#include <algorithm>

#include "core/GameData.h"

namespace vellora {
namespace {
template <class Map>
int AssignedIn(const Map& map, int key) {
    auto it = map.find(key);
    return it == map.end() ? 0 : it->second.AssignedChampionID;
}
} // namespace

double ChampionManager::BoostOf(int championID) {
    if (championID == 0) return 1.0;
    const auto& champions = GameData::Champions();
    auto it = champions.find(championID);
    if (it == champions.end()) return 1.0;
    const ChampionModel& c = it->second;
    return (c.EvolveStage * 0.5 + 1.0) * c.Level * static_cast<double>(c.EconomyFactor);
}

int ChampionManager::ChampionLevel(int championID) {
    const auto& champions = GameData::Champions();
    const auto it = champions.find(championID);
    return it != champions.end() ? it->second.Level : 0;
}

double ChampionManager::GetEconomyBoostForDeliveryShip(int worldID, int dockOrd) {
    const WorldModel* world = GameData::World(worldID);
    return world ? BoostOf(AssignedIn(world->Docks, dockOrd)) : 1.0;
}

double ChampionManager::GetEconomyBoostForCarrier(int worldID, int dockOrd) {
    const WorldModel* world = GameData::World(worldID);
    return world ? BoostOf(AssignedIn(world->Carriers, dockOrd)) : 1.0;
}

double ChampionManager::GetEconomyBoostForFactory(int worldID, int dockOrd) {
    const WorldModel* world = GameData::World(worldID);
    return world ? BoostOf(AssignedIn(world->Factories, dockOrd)) : 1.0;
}

double ChampionManager::GetEconomyBoostForExport(int worldID) {
    const WorldModel* world = GameData::World(worldID);
    return world ? BoostOf(world->Export.AssignedChampionID) : 1.0;
}

int ChampionManager::GetLevelForAutomation(StationType station, int worldID, int dockOrd) {
    switch (station) {
    case StationType::Delivery: return worldID == 1 ? 1 : std::max((worldID + dockOrd) * 10 - 30, 1);
    case StationType::Carrier: return std::max((worldID * 10 - 10) * (dockOrd - 1) - 5, 1);
    case StationType::Export: return std::max(worldID * 10 - 10, 1);
    default: return 1;
    }
}

// Stand-ins until the champion cards exist.
int ChampionManager::CanUpgradeChampionAmount() { return 0; }
void ChampionManager::RefreshStateForUnlockedChampions() {}
void ChampionManager::TriggerPreLoad() {}

void ChampionManager::ReportChampionValueDisplayChanged() {
    if (OnChampionValueDisplayChangedEvent.HasListeners()) OnChampionValueDisplayChangedEvent.Raise();
}

} // namespace vellora
