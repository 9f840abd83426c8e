/*
 * Answers a station's champion questions by forwarding to ChampionManager with the place and
 * champion id it was built with. Automation builds up in steps: level against needed level, then
 * the bought manager.
 */
#include "production/StationChampion.h"

#include "champions/ChampionManager.h"

namespace vellora {

StationChampion::StationChampion(StationType station, int worldID, int dockOrd, int championID)
    : station_(station), worldID_(worldID), dockOrd_(dockOrd), championID_(championID) {}

// Looks the boost up by place and does not use championID_, whereas AssignedLevel goes by that id.
double StationChampion::EconomyBoost() const {
    switch (station_) {
    case StationType::Delivery: return ChampionManager::GetEconomyBoostForDeliveryShip(worldID_, dockOrd_);
    case StationType::Carrier: return ChampionManager::GetEconomyBoostForCarrier(worldID_, dockOrd_);
    case StationType::Factory: return ChampionManager::GetEconomyBoostForFactory(worldID_, dockOrd_);
    case StationType::Export: return ChampionManager::GetEconomyBoostForExport(worldID_);
    }
    // Reached only by a value outside the four kinds; 1 leaves a product unchanged.
    return 1.0;
}

int StationChampion::AssignedLevel() const { return ChampionManager::ChampionLevel(championID_); }

int StationChampion::LevelNeededForAutomation() const {
    return ChampionManager::GetLevelForAutomation(station_, worldID_, dockOrd_);
}

// An equal level is enough.
bool StationChampion::SuitableForAutomation() const { return AssignedLevel() >= LevelNeededForAutomation(); }

bool StationChampion::Managed(bool autoPurchased) const { return autoPurchased && SuitableForAutomation(); }

} // namespace vellora
