#pragma once

namespace vellora {

class ChampionModel;

// The champion rows. The table comes with the champions; until then no id has
// a row and records keep their zero catalog values, but for an economy
// factor of 1.
class ChampionCatalog {
public:
    // Copies the catalog row of the model's id into the record.
    static void AddPropertyToModel(ChampionModel& model);
};

} // namespace vellora
