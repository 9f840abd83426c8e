#include "champions/ChampionCatalog.h"

#include "champions/ChampionModel.h"

namespace vellora {

void ChampionCatalog::AddPropertyToModel(ChampionModel&) {}

} // namespace vellora
