/*
 * Holds the saved state of one delivery slot and derives its output, cycle time and automation
 * from that state on demand. Output starts from the level in GameBalancing and is then multiplied
 * by the champion's and the bottleneck boost. The champion belongs to the dock, so it is fetched
 * through GameData at every read and a new assignment takes effect without any update here.
 */
#include "production/delivery/DeliveryModel.h"

#include "core/economy/GameBalancing.h"
#include "core/GameData.h"
#include "presentation/daylight/DaylightManager.h"
#include "production/boosts/BoostCatalog.h"
#include "production/boosts/BoostManager.h"
#include "production/delivery/DeliveryCatalog.h"
#include "production/StationChampion.h"

namespace vellora {

// Only the first slot of dock 1 starts unlocked, in whichever world, so a new world has one slot
// that needs no purchase.
DeliveryModel::DeliveryModel(int worldID, int dockOrd, int ord)
    : DockOrd(dockOrd), WorldID(worldID), Ord(ord), Unlocked(ord == 1 && dockOrd == 1) {}

double DeliveryModel::LevelScale() const {
    return GameBalancing::GetLevelScaleFactor(StationType::Delivery, WorldID, DockOrd, Ord);
}

DeliveryProducerType DeliveryModel::Type() const {
    return DeliveryCatalog::GetDeliveryProducerType(WorldID, DockOrd, Ord);
}

float DeliveryModel::TotalTime() const {
    return DaylightManager::DoubledAtNight(DeliveryCatalog::GetTotalTimePerDeliveryType(Type()));
}

double DeliveryModel::OutputRaw() const {
    return GameBalancing::GetDeliveryOutput(WorldID, DockOrd, Ord, static_cast<float>(Level));
}

// The boosts multiply and do not add: 100 raw with a champion boost of 1.5 and a bottleneck boost
// of 2 gives 300.
double DeliveryModel::OutputBoosted() const {
    return OutputRaw() * ChampionEconomyBoost() *
           static_cast<double>(BoostManager::BottleneckBoostAmount(BoostCatalog::ID::BottleneckDeliveries));
}

int DeliveryModel::AssignedChampionID() const {
    const DockModel* dock = GameData::Dock(WorldID, DockOrd);
    return dock ? dock->AssignedChampionID : 0;
}

StationChampion DeliveryModel::Champion() const {
    return {StationType::Delivery, WorldID, DockOrd, AssignedChampionID()};
}

int DeliveryModel::AssignedChampionLevel() const { return Champion().AssignedLevel(); }
double DeliveryModel::ChampionEconomyBoost() const { return Champion().EconomyBoost(); }
int DeliveryModel::ChampionLevelNeededForAutomation() const { return Champion().LevelNeededForAutomation(); }
bool DeliveryModel::ChampionSuitableForAutomation() const { return Champion().SuitableForAutomation(); }
bool DeliveryModel::Managed() const { return Champion().Managed(AutoPurchased); }

bool DeliveryModel::IsNextUnlockable() const {
    if (Unlocked) return false;
    // Answered before the dock is looked up, so an unbought first slot is on offer even when the
    // save lacks the dock.
    if (Ord == 1) return true;
    const DockModel* dock = GameData::Dock(WorldID, DockOrd);
    if (!dock) return false;
    int lastBought = 0;
    // Keeps the last unlocked slot met, which relies on Deliveries running in rising order. With
    // slots 1 and 2 bought only slot 3 passes; with none bought the result stays 0 and later slots
    // are refused.
    for (const auto& [ord, slot] : dock->Deliveries)
        if (slot.Unlocked) lastBought = ord;
    return lastBought != 0 && Ord == lastBought + 1;
}

} // namespace vellora
