/*
 * Derives a factory's output, value and cycle time from its saved level, stage and champion. Level
 * decides the quantity, stage the unit price, and the boosted figures multiply in the champion and
 * the bottleneck boost. Nothing derived is stored, so a changed level or champion shows on the
 * next call.
 */
#include "production/factory/FactoryModel.h"

#include "core/economy/GameBalancing.h"
#include "core/GameData.h"
#include "presentation/daylight/DaylightManager.h"
#include "production/boosts/BoostCatalog.h"
#include "production/boosts/BoostManager.h"
#include "production/factory/FactoryCatalog.h"
#include "production/StationChampion.h"

namespace vellora {

FactoryModel::FactoryModel(int worldID, int dockOrd) : WorldID(worldID), DockOrd(dockOrd) {}

double FactoryModel::LevelScale() const {
    return GameBalancing::GetLevelScaleFactor(StationType::Factory, WorldID, DockOrd, 0);
}

double FactoryModel::OutputRaw() const { return GameBalancing::GetFactoryOutput(WorldID, DockOrd, Level); }

double FactoryModel::ProductPrice() const {
    return static_cast<double>(FactoryCatalog::GetProductPrice(WorldID, DockOrd, Stage));
}

double FactoryModel::MultOutputRaw() const { return OutputRaw() * ProductPrice(); }

// Built anew on each call from the saved id, so there is no copy to refresh after a reassignment.
StationChampion FactoryModel::Champion() const { return {StationType::Factory, WorldID, DockOrd, AssignedChampionID}; }

double FactoryModel::ChampionEconomyBoost() const { return Champion().EconomyBoost(); }

double FactoryModel::OutputBoosted() const {
    return OutputRaw() * ChampionEconomyBoost() *
           static_cast<double>(BoostManager::BottleneckBoostAmount(BoostCatalog::ID::BottleneckFactories));
}

double FactoryModel::MultOutputBoosted() const {
    // Repeats the factors of OutputBoosted with the price added. A new boost must go into both, or
    // quantity and value drift apart.
    return OutputRaw() * ProductPrice() * ChampionEconomyBoost() *
           static_cast<double>(BoostManager::BottleneckBoostAmount(BoostCatalog::ID::BottleneckFactories));
}

int FactoryModel::AssignedChampionLevel() const { return Champion().AssignedLevel(); }

float FactoryModel::TotalTimeRaw() const { return FactoryCatalog::ProductionTime; }

float FactoryModel::TotalTime() const { return DaylightManager::DoubledAtNight(TotalTimeRaw()); }

} // namespace vellora
