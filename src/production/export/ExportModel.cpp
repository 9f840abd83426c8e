#include "production/export/ExportModel.h"

#include "champions/ChampionManager.h"
#include "core/economy/GameBalancing.h"
#include "core/GameData.h"
#include "presentation/DaylightManager.h"
#include "production/boosts/BoostManager.h"
#include "production/export/ExportCatalog.h"

namespace vellora {

ExportModel::ExportModel(int worldID) : WorldID(worldID) {}

double ExportModel::LevelScale() const {
    return GameBalancing::GetLevelScaleFactor(StationType::Export, WorldID, 0, 0);
}

double ExportModel::OutputRaw() const { return GameBalancing::GetExportOutput(WorldID, Level); }

double ExportModel::OutputBoosted() const {
    return OutputRaw() * ChampionEconomyBoost() * BoostManager::BottleneckBoostAmount("BottleneckExport");
}

double ExportModel::ChampionEconomyBoost() const { return ChampionManager::GetEconomyBoostForExport(WorldID); }

int ExportModel::AssignedChampionLevel() const { return ChampionManager::ChampionLevel(AssignedChampionID); }

int ExportModel::ChampionLevelNeededForAutomation() const {
    return ChampionManager::GetLevelForAutomation(StationType::Export, WorldID, 0);
}

bool ExportModel::ChampionSuitableForAutomation() const {
    return AssignedChampionLevel() >= ChampionLevelNeededForAutomation();
}

bool ExportModel::Managed() const { return AutoPurchased && ChampionSuitableForAutomation(); }

float ExportModel::TotalTimeRaw() const { return ExportCatalog::TotalTimeRaw(); }

float ExportModel::TotalTime() const { return DaylightManager::DoubledAtNight(TotalTimeRaw()); }

} // namespace vellora
