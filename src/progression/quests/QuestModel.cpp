/*
 * Builds a quest from its catalog row, found through the ID set beforehand, and derives its
 * progress, start-time check and description.
 */
#include "progression/quests/QuestModel.h"

#include <algorithm>

#include "core/time/ServerTimeManager.h"

namespace vellora {

QuestModel::QuestModel(int id) : ID(id) {
    QuestCatalog::AddPropertyToModel(*this);
    TimeStarted = ServerTimeManager::ServerTime();
}

float QuestModel::Progress() const {
    // Returning here keeps a zero target out of the division.
    if (TargetValue <= 0.0) return 1.0f;
    return static_cast<float>(std::min(1.0, ReachedValue / TargetValue));
}

bool QuestModel::TimeStartedIsValid() const { return TimeStarted.Year() >= 2020; }

std::string QuestModel::Description() const { return QuestCatalog::GetQuestDescription(ID); }

} // namespace vellora
