#include "production/DeliveryModel.h"

#include "core/GameBalancing.h"

namespace vellora {

DeliveryModel::DeliveryModel(int worldID, int dockOrd, int ord)
    : DockOrd(dockOrd), WorldID(worldID), Ord(ord), Unlocked(ord == 1 && dockOrd == 1) {}

double DeliveryModel::LevelScale() const {
    return GameBalancing::GetLevelScaleFactor(StationType::Delivery, WorldID, DockOrd, Ord);
}

} // namespace vellora
