/*
 * Sets a slot's starting state and computes its derived values on each call from balancing,
 * champion and boost data, so none of them can go stale.
 */
#include "production/DeliveryModel.h"

#include "champions/ChampionManager.h"
#include "core/GameBalancing.h"
#include "production/BoostCatalog.h"
#include "production/BoostManager.h"

namespace vellora {

// Just the first slot of the first dock starts unlocked, whatever the world.
DeliveryModel::DeliveryModel(int worldID, int dockOrd, int ord)
    : DockOrd(dockOrd), WorldID(worldID), Ord(ord), Unlocked(ord == 1 && dockOrd == 1) {}

double DeliveryModel::LevelScale() const {
    return GameBalancing::GetLevelScaleFactor(StationType::Delivery, WorldID, DockOrd, Ord);
}

double DeliveryModel::OutputBoosted() const {
    // Without a running boost the last factor is 1.
    return GameBalancing::GetDeliveryOutput(WorldID, DockOrd, Ord, static_cast<float>(Level)) *
           ChampionManager::GetEconomyBoostForDeliveryShip(WorldID, DockOrd) *
           static_cast<double>(BoostManager::BottleneckBoostAmount(BoostCatalog::ID::BottleneckDeliveries));
}

} // namespace vellora
