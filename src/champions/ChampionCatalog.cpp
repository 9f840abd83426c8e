#include "champions/ChampionCatalog.h"

#include "champions/ChampionModel.h"

namespace vellora {

// Until the table lands every champion is a plain one: an economy factor of
// 1, so a champion assigned to a station multiplies its output by its level
// rather than stopping it (a factor of 0 made every managed station, loaded
// from a save, produce nothing).
void ChampionCatalog::AddPropertyToModel(ChampionModel& model) { model.EconomyFactor = 1.0f; }

} // namespace vellora
