#include "champions/ChampionModel.h"

#include <algorithm>

#include "champions/ChampionCatalog.h"

namespace vellora {

ChampionModel::ChampionModel(int id, int level, int amount, int evolveStage)
    : ID(id), Level(std::max(1, level)), Amount(amount), EvolveStage(std::max(0, evolveStage)) {
    ChampionCatalog::AddPropertyToModel(*this);
}

} // namespace vellora
