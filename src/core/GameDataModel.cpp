/*
 * Starts a fresh record: the current UTC time, world 1's starting coins, and one world for each
 * defined id.
 */
#include "core/GameDataModel.h"

#include "engine/WallClock.h"
#include "production/WorldCatalog.h"

namespace vellora {

GameDataModel::GameDataModel()
    : GameStartedTimeStamp(engine::WallClock::Current().UtcNow()),
      TotalCoins(WorldCatalog::GetWorldConfig(1).CoinsStartingAmount) {
    for (int id = 1; id <= WorldCatalog::DefinedWorlds; ++id) Worlds.try_emplace(id, id);
}

} // namespace vellora
