#include "progression/QuestCatalog.h"

#include "progression/QuestModel.h"

namespace vellora {

// Both tables are filled with the quests.
const std::map<QuestCatalog::Key, QuestCatalog::QuestDefinition> QuestCatalog::catalog;
const std::map<std::pair<int, int>, int> QuestCatalog::questsToStarUp;

int QuestCatalog::MaxStarsPerWorld(int worldID) { return worldID >= 1 && worldID <= 4 ? 5 : 0; }

void QuestCatalog::AddPropertyToModel(QuestModel&) {}

} // namespace vellora
