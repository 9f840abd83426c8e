/*
 * Answers level scaling and export-order questions for the carrier station of one world and dock.
 */
#include "production/CarrierModel.h"

#include "core/GameBalancing.h"
#include "core/GameData.h"

namespace vellora {

CarrierModel::CarrierModel(int worldID, int dockOrd) : WorldID(worldID), DockOrd(dockOrd) {}

double CarrierModel::LevelScale() const {
    return GameBalancing::GetLevelScaleFactor(StationType::Carrier, WorldID, DockOrd, 0);
}

bool CarrierModel::ServeOrder() const {
    const ExportOrderModel& order = GameData::ExportOrder();
    // The order matters: OrderDone is asked only for a dock that an active order targets.
    return order.Active() && order.OrderTarget.contains(DockOrd) && !order.OrderDone(DockOrd);
}

} // namespace vellora
