/*
 * Stores a boost's identity and remaining time, then has the catalog fill in its definition.
 */
#include "production/boosts/BoostModel.h"

#include <utility>

namespace vellora {

BoostModel::BoostModel(std::string id, int worldID, float timeRemainingS)
    : ID(std::move(id)), WorldID(worldID), TimeRemainingS(timeRemainingS) {
    BoostCatalog::AddPropertyToModel(*this);
}

} // namespace vellora
