/*
 * Builds a new player's record with one world for each catalogue id from 1, and guards changes of
 * the current world.
 */
#include "core/save/GameDataModel.h"

#include <string>

#include "core/LogHelper.h"
#include "engine/time/WallClock.h"
#include "production/world/WorldCatalog.h"

namespace vellora {

GameDataModel::GameDataModel()
    : GameStartedTimeStamp(engine::WallClock::Current().UtcNow()),
      TotalCoins(WorldCatalog::GetWorldConfig(1).CoinsStartingAmount) {
    // The id is passed twice: as the map key and as the argument that builds the WorldModel in
    // place.
    for (int id = 1; id <= WorldCatalog::DefinedWorlds; ++id) Worlds.try_emplace(id, id);
}

bool GameDataModel::SetCurrentWorldID(int id) {
    if (!Worlds.contains(id)) {
        LogHelper::LogWarning("World ID " + std::to_string(id) + " is not in the save. Keeping world " +
                              std::to_string(CurrentWorldID) + ".");
        return false;
    }
    CurrentWorldID = id;
    return true;
}

} // namespace vellora
