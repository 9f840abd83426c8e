/*
 * Leaves each companion record passed to it just as it was.
 */
#include "champions/CompanionCatalog.h"

#include "champions/CompanionModel.h"

namespace vellora {

void CompanionCatalog::AddPropertyToModel(CompanionModel&) {}

} // namespace vellora
