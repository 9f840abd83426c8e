/*
 * Fills a new world record from its configuration row and answers questions that need other
 * catalogs or the game's totals. The unlock tests only report; they leave Unlocked as it is.
 */
#include "production/world/WorldModel.h"

#include "core/GameData.h"
#include "engine/time/WallClock.h"
#include "production/locks/StarLockCatalog.h"
#include "production/world/WorldCatalog.h"
#include "progression/quests/QuestCatalog.h"

namespace vellora {

WorldModel::WorldModel(int id)
    : SaveTimeStamp(engine::WallClock::Current().UtcNow()), ID(id), Unlocked(id == 1), Export(id) {
    const WorldConfigObject& row = WorldCatalog::GetWorldConfig(id);
    // Both start equal, which WorldCatalog::WorldIsNew relies on to see that nothing was earned.
    Coins = TotalWorldCoins = row.CoinsStartingAmount;
    for (int d = 1; d <= row.AmountDocks(); ++d) Docks.try_emplace(d, d, id);
    for (int c = 1; c <= row.AmountCarriers; ++c) Carriers.try_emplace(c, ID, c);
    // One factory per dock, so the dock count is used again: world 1 gets two of each.
    for (int d = 1; d <= row.AmountDocks(); ++d) Factories.try_emplace(d, ID, d);
    for (int m = 1; m <= static_cast<int>(row.StagesPerMonuments.size()); ++m) Monuments.try_emplace(m, ID, m);
}

// Asks by ID, so the record judged is the one GameData::World returns for it.
bool WorldModel::IsNew() const { return WorldCatalog::WorldIsNew(ID); }

int WorldModel::MaxStars() const { return QuestCatalog::MaxStarsPerWorld(ID); }

bool WorldModel::EnoughStarsToUnlock() const {
    return GameData::TotalStars() >= StarLockCatalog::StardNeededForWorld(ID);
}

bool WorldModel::EnoughCredibilityToUnlock() const {
    return GameData::Credibility() >= WorldCatalog::GetWorldConfig(ID).CredibilityNeeded;
}

} // namespace vellora
