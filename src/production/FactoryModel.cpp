/*
 * Derives a factory's output and its money value from level, stage, champion and boost on each
 * call, storing nothing.
 */
#include "production/FactoryModel.h"

#include "champions/ChampionManager.h"
#include "core/GameBalancing.h"
#include "production/BoostManager.h"
#include "production/FactoryCatalog.h"

namespace vellora {

FactoryModel::FactoryModel(int worldID, int dockOrd) : WorldID(worldID), DockOrd(dockOrd) {}

double FactoryModel::LevelScale() const {
    return GameBalancing::GetLevelScaleFactor(StationType::Factory, WorldID, DockOrd, 0);
}

double FactoryModel::OutputRaw() const { return GameBalancing::GetFactoryOutput(WorldID, DockOrd, Level); }

double FactoryModel::ProductPrice() const { return FactoryCatalog::GetProductPrice(WorldID, DockOrd, Stage); }

double FactoryModel::ChampionEconomyBoost() const { return ChampionManager::GetEconomyBoostForFactory(WorldID, DockOrd); }

double FactoryModel::OutputBoosted() const {
    // The id must match the boost catalog's spelling, since an unmatched one gives the factor 1
    // without a message.
    return OutputRaw() * ChampionEconomyBoost() * BoostManager::BottleneckBoostAmount("BottleneckFactories");
}

// Uses the same factors as OutputBoosted plus the price, so both must change together. A raw
// output of 10 at price 5, champion factor 1 and boost factor 10 gives 500.
double FactoryModel::MultOutputBoosted() const {
    return OutputRaw() * ProductPrice() * ChampionEconomyBoost() *
           BoostManager::BottleneckBoostAmount("BottleneckFactories");
}

} // namespace vellora
