/*
 * Stores the given level and amount unclamped before calling the catalog.
 */
#include "champions/CompanionModel.h"

namespace vellora {

CompanionModel::CompanionModel(int id, int level, int amount) : ID(id), Level(level), Amount(amount) {
    CompanionCatalog::AddPropertyToModel(*this);
}

} // namespace vellora
