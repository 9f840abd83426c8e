/*
 * Answers questions about one monument from its saved counters, the stage table and the server
 * clock, without changing the record. The table lookups go through NextCatalogConfig, so time and
 * reward describe the stage after CurrentStage, which is also the one being built while InProgress
 * is set.
 */
#include "progression/monuments/MonumentModel.h"

#include <algorithm>
#include <limits>

#include "core/GameData.h"
#include "core/NumberFormat.h"
#include "core/time/ServerTimeManager.h"
#include "production/locks/ProgressLockCatalog.h"
#include "production/locks/StarLockCatalog.h"
#include "production/world/WorldCatalog.h"

namespace vellora {

MonumentModel::MonumentModel(int worldID, int monumentOrd) : WorldID(worldID), MonumentOrd(monumentOrd) {
    // An unlisted monument keeps MaxStage 0, which makes StartBuilding refuse it, since 0 >= 0.
    const auto& stages = WorldCatalog::GetWorldConfig(worldID).StagesPerMonuments;
    if (auto it = stages.find(monumentOrd); it != stages.end()) MaxStage = it->second;
}

const MonumentCatalog::MonumentStageConfig* MonumentModel::NextCatalogConfig() const {
    return MonumentCatalog::FindConfig(WorldID, MonumentOrd, CurrentStage + 1);
}

int MonumentModel::TimeForNextStageM() const {
    if (const auto* row = NextCatalogConfig()) return row->TimeMinutes;
    const auto& rows = MonumentCatalog::configs();
    // max_element on an empty table would return end(), which must not be dereferenced.
    if (rows.empty()) return std::numeric_limits<int>::max();
    return std::max_element(rows.begin(), rows.end(),
                            [](const auto& a, const auto& b) { return a.TimeMinutes < b.TimeMinutes; })
        ->TimeMinutes;
}

ItemManager::Reward MonumentModel::NextReward() const {
    if (const auto* row = NextCatalogConfig()) return row->Reward;
    return {};
}

bool MonumentModel::HasNextReward() const {
    // Both a key and a positive amount are needed; a row with just one of them counts as having no
    // reward.
    const ItemManager::Reward reward = NextReward();
    return reward.amount > 0 && !reward.key.empty();
}

double MonumentModel::UpgradeCost() const {
    return MonumentCatalog::GetStageGoldCost(WorldID, MonumentOrd, CurrentStage + 1);
}

engine::TimeSpan MonumentModel::BuildCompleteIn() const { return BuildCompleteAt - ServerTimeManager::ServerTime(); }

std::string MonumentModel::BuildCompleteInString() const {
    const engine::TimeSpan left = BuildCompleteIn();
    return left < engine::TimeSpan{} ? "DONE" : NumberFormat::TimeStringFromTimeSpanAbb(left);
}

// Follows the clock, so the price changes while the stage runs: 3600 seconds left cost 40 gems.
int MonumentModel::FinishGemCost() const {
    return MonumentCatalog::GetFinishNowGemPrice(BuildCompleteIn().TotalSeconds());
}

int MonumentModel::StarsNeededForUnlock() const {
    return StarLockCatalog::StarsNeededForMonument(WorldID, MonumentOrd);
}

int MonumentModel::QuestsNeededForUnlock() const {
    // Only the first monument of world 1 waits for quests; the others pass with 0.
    return WorldID == 1 && MonumentOrd == 1 ? ProgressLockCatalog::QuestsNeededForFirstMonument : 0;
}

bool MonumentModel::EnoughQuestsForMonumentUnlock() const { return GameData::MaxQuestID() >= QuestsNeededForUnlock(); }

} // namespace vellora
