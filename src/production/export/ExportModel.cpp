/*
 * Works out the export station's output, champion figures and trip time from the stored level,
 * world and champion id, asking the balancing, boost, champion and daylight code at each call. No
 * result is kept here, so a change shows at the next read.
 */
#include "production/export/ExportModel.h"

#include "core/economy/GameBalancing.h"
#include "core/GameData.h"
#include "presentation/daylight/DaylightManager.h"
#include "production/boosts/BoostCatalog.h"
#include "production/boosts/BoostManager.h"
#include "production/export/ExportCatalog.h"
#include "production/StationChampion.h"

namespace vellora {

ExportModel::ExportModel(int worldID) : WorldID(worldID) {}

double ExportModel::LevelScale() const {
    return GameBalancing::GetLevelScaleFactor(StationType::Export, WorldID, 0, 0);
}

double ExportModel::OutputRaw() const { return GameBalancing::GetExportOutput(WorldID, Level); }

// The factors multiply: a raw output of 100 with a champion factor of 2 and a boost of 1.5 gives
// 300.
double ExportModel::OutputBoosted() const {
    return OutputRaw() * ChampionEconomyBoost() *
           static_cast<double>(BoostManager::BottleneckBoostAmount(BoostCatalog::ID::BottleneckExport));
}

// Built anew from the current id at each call, so the forwarders below follow a new assignment
// without any update.
StationChampion ExportModel::Champion() const { return {StationType::Export, WorldID, 0, AssignedChampionID}; }

double ExportModel::ChampionEconomyBoost() const { return Champion().EconomyBoost(); }
int ExportModel::AssignedChampionLevel() const { return Champion().AssignedLevel(); }
int ExportModel::ChampionLevelNeededForAutomation() const { return Champion().LevelNeededForAutomation(); }
bool ExportModel::ChampionSuitableForAutomation() const { return Champion().SuitableForAutomation(); }
bool ExportModel::Managed() const { return Champion().Managed(AutoPurchased); }

float ExportModel::TotalTimeRaw() const { return ExportCatalog::TotalTimeRaw(); }

float ExportModel::TotalTime() const { return DaylightManager::DoubledAtNight(TotalTimeRaw()); }

} // namespace vellora
