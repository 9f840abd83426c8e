/*
 * Ties an export station to its world and fetches its level scale on demand.
 */
#include "production/ExportModel.h"

#include "core/GameBalancing.h"

namespace vellora {

ExportModel::ExportModel(int worldID) : WorldID(worldID) {}

double ExportModel::LevelScale() const { return GameBalancing::GetLevelScaleFactor(StationType::Export, WorldID, 0, 0); }

} // namespace vellora
