/*
 * Finds the current handler and books delivered goods straight into the shared order record.
 */
#include "production/ExportOrderHandler.h"

#include <algorithm>

#include "core/GameData.h"
#include "production/WorldObjects.h"

namespace vellora {

ExportOrderHandler* ExportOrderHandler::Instance() {
    return WorldObjects::instance ? WorldObjects::instance->GetExportOrderHandler() : nullptr;
}

void ExportOrderHandler::AddAmount(double amount, int dockOrd) {
    ExportOrderModel& order = GameData::ExportOrder();
    const auto delivered = order.AmountAtStation.find(dockOrd);
    const auto target = order.OrderTarget.find(dockOrd);
    if (delivered == order.AmountAtStation.end() || target == order.OrderTarget.end()) return;
    // With a target of 100 and 90 delivered, an amount of 25 adds 10. The outer max stops a
    // negative amount from lowering the count.
    delivered->second += std::max(0.0, std::min(amount, target->second - delivered->second));
}

} // namespace vellora
