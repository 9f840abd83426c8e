/*
 * Creates a quest from its id alone, taking the rest from the catalog and the server clock.
 */
#include "progression/QuestModel.h"

#include "core/time/ServerTimeManager.h"

namespace vellora {

QuestModel::QuestModel(int id) : ID(id) {
    // ID must already be set, because the catalog looks the row up by it; for an unknown id the
    // member defaults stay.
    QuestCatalog::AddPropertyToModel(*this);
    TimeStarted = ServerTimeManager::ServerTime();
}

} // namespace vellora
