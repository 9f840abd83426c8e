#include "production/FactoryModel.h"

#include "core/GameBalancing.h"

namespace vellora {

FactoryModel::FactoryModel(int worldID, int dockOrd) : WorldID(worldID), DockOrd(dockOrd) {}

double FactoryModel::LevelScale() const {
    return GameBalancing::GetLevelScaleFactor(StationType::Factory, WorldID, DockOrd, 0);
}

} // namespace vellora
