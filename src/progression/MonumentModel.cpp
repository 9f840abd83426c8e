/*
 * Sets up a monument's record from its world's configuration and measures a running build against
 * the server time.
 */
#include "progression/MonumentModel.h"

#include "core/time/ServerTimeManager.h"
#include "production/world/WorldCatalog.h"

namespace vellora {

MonumentModel::MonumentModel(int worldID, int monumentOrd) : WorldID(worldID), MonumentOrd(monumentOrd) {
    const auto& stages = WorldCatalog::GetWorldConfig(worldID).StagesPerMonuments;
    if (auto it = stages.find(monumentOrd); it != stages.end()) MaxStage = it->second;
}

// Worked out anew on each call, so the result shrinks as server time passes and goes below zero
// after completion.
engine::TimeSpan MonumentModel::BuildCompleteIn() const { return BuildCompleteAt - ServerTimeManager::ServerTime(); }

} // namespace vellora
