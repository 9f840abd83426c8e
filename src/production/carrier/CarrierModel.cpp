/*
 * Works out the carrier figures that the record does not store: load per trip, manager state, star
 * unlock and trip durations. Nothing is cached, so each answer follows the level, champion,
 * boosts, ships and daylight at the moment of the call. Leg times are first summed from catalog
 * steps and then passed through DaylightManager as a whole, which keeps the night rule out of the
 * sums.
 */
#include "production/carrier/CarrierModel.h"

#include <algorithm>

#include "core/economy/GameBalancing.h"
#include "core/GameData.h"
#include "presentation/daylight/DaylightManager.h"
#include "production/boosts/BoostCatalog.h"
#include "production/boosts/BoostManager.h"
#include "production/carrier/CarrierCatalog.h"
#include "production/locks/StarLockCatalog.h"
#include "production/StationChampion.h"

namespace vellora {
namespace {

// A delivery trip past `ships` ships: walking to and loading at each, a step
// back per ship, unloading.
float DockTripTime(int ships) {
    // The three per-ship times scale with the count while unloading is paid once, so a trip past 0
    // ships still costs ShipUnloadTime.
    return (CarrierCatalog::ShipWalkingToEachTime + CarrierCatalog::ShipLoadingEachTime +
            CarrierCatalog::ShipBackTimePerElement) *
               static_cast<float>(ships) +
           CarrierCatalog::ShipUnloadTime;
}

} // namespace

CarrierModel::CarrierModel(int worldID, int dockOrd) : WorldID(worldID), DockOrd(dockOrd) {}

double CarrierModel::LevelScale() const {
    return GameBalancing::GetLevelScaleFactor(StationType::Carrier, WorldID, DockOrd, 0);
}

bool CarrierModel::ServeOrder() const {
    // The dock must be in OrderTarget before OrderDone is asked about it; the short circuit keeps
    // that order.
    const ExportOrderModel& order = GameData::ExportOrder();
    return order.Active() && order.OrderTarget.contains(DockOrd) && !order.OrderDone(DockOrd);
}

double CarrierModel::OutputRaw() const {
    return GameBalancing::GetCarrierOutput(WorldID, DockOrd, static_cast<float>(Level));
}

double CarrierModel::OutputBoosted() const {
    // The factors multiply: a raw output of 100 with a champion factor of 2 and a boost of 1.5
    // gives 300.
    return OutputRaw() * ChampionEconomyBoost() *
           static_cast<double>(BoostManager::BottleneckBoostAmount(BoostCatalog::ID::BottleneckCarriers));
}

StationChampion CarrierModel::Champion() const { return {StationType::Carrier, WorldID, DockOrd, AssignedChampionID}; }

double CarrierModel::ChampionEconomyBoost() const { return Champion().EconomyBoost(); }
int CarrierModel::AssignedChampionLevel() const { return Champion().AssignedLevel(); }
int CarrierModel::ChampionLevelNeededForAutomation() const { return Champion().LevelNeededForAutomation(); }
bool CarrierModel::ChampionSuitableForAutomation() const { return Champion().SuitableForAutomation(); }
bool CarrierModel::Managed() const { return Champion().Managed(AutoPurchased); }

bool CarrierModel::Unlocked() const {
    return GameData::TotalStars() >= StarLockCatalog::StarsNeededForStation(StationType::Carrier, WorldID, DockOrd);
}

float CarrierModel::TotalDockTimeRaw() const {
    int ships = 0;
    // A dock without a record counts as 0 ships, which leaves the unload time alone.
    if (const DockModel* dock = GameData::Dock(WorldID, DockOrd))
        for (const auto& [ord, ship] : dock->Deliveries)
            if (ship.Unlocked) ++ships;
    return DockTripTime(ships);
}

float CarrierModel::TotalDockTime() const { return DaylightManager::DoubledAtNight(TotalDockTimeRaw()); }

float CarrierModel::CurrentRealDockTime() const {
    // Uses up the capacity ship by ship, in the order of Deliveries. With a capacity of 100 and
    // unlocked ships expected to give 60, 30 and 50, the remainder goes 40, 10, -40: three ships
    // count and a fourth is not reached.
    double remaining = OutputBoosted();
    int count = 0;
    if (const DockModel* dock = GameData::Dock(WorldID, DockOrd)) {
        for (const auto& [ord, ship] : dock->Deliveries) {
            // Written as a negated comparison so that a remainder that is not a number ends the
            // loop too.
            if (!(remaining > 0.0)) break;
            if (!ship.Unlocked) continue;
            ++count;
            // A ship is expected to offer the larger of its two stocks, not their sum, plus one
            // more load produced by the time the carrier arrives.
            remaining -= std::max(ship.StationCoins, ship.StationCoinsBuffer) + ship.OutputBoosted();
        }
    }
    return DaylightManager::DoubledAtNight(DockTripTime(count));
}

float CarrierModel::TotalFactoryTimeRaw() const {
    return CarrierCatalog::FactoryWalkingTime + CarrierCatalog::FactoryLoadingTime +
           CarrierCatalog::FactoryWalkingBackTime + CarrierCatalog::FactoryUnloadTime;
}

float CarrierModel::TotalFactoryTime() const { return DaylightManager::DoubledAtNight(TotalFactoryTimeRaw()); }

float CarrierModel::TotalExportTimeRaw() const {
    return CarrierCatalog::ExportWalkingTime + CarrierCatalog::ExportLoadingTime +
           CarrierCatalog::ExportWalkingBackTime + CarrierCatalog::ExportUnloadTime;
}

float CarrierModel::TotalExportTime() const { return DaylightManager::DoubledAtNight(TotalExportTimeRaw()); }

} // namespace vellora
