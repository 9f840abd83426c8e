#include "progression/QuestCatalog.h"

#include "progression/QuestModel.h"

namespace vellora {

int QuestCatalog::MaxStarsPerWorld(int worldID) { return worldID >= 1 && worldID <= 4 ? 5 : 0; }

void QuestCatalog::AddPropertyToModel(QuestModel&) {}

} // namespace vellora
