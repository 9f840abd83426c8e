/*
 * Answers questions about the export order from its saved fields, computing each result on call
 * from the current world, the carriers and the server time. The handler's polling rests on two of
 * them: AllOrdersDone sends the drones and NextOrdersAvailable brings the offers.
 */
#include "production/orders/ExportOrderModel.h"

#include <algorithm>

#include "core/GameData.h"
#include "core/NumberFormat.h"
#include "core/time/ServerTimeManager.h"
#include "production/orders/ExportOrderCatalog.h"
#include "production/locks/ProgressLockCatalog.h"

namespace vellora {
namespace {

// In this and the dock queries below, slot is a dock ordinal, not an offer slot of IncomingOrders.
double AmountOf(const ExportOrderModel::DockAmountMap& map, int slot) {
    const auto it = map.find(slot);
    return it == map.end() ? 0.0 : it->second;
}

} // namespace

bool ExportOrderModel::AvailableInWorld() const {
    const GameDataModel& data = GameData::Data();
    const int current = GameData::CurrentWorldID();
    // The world recorded here qualifies at once. Otherwise the last world in iteration order that
    // is not new must be the current one; 0 means none was touched.
    if (current == data.Statistics.MaxWorldStartReport) return true;
    int lastTouched = 0;
    for (const auto& [id, world] : data.Worlds)
        if (!world.IsNew()) lastTouched = id;
    return lastTouched != 0 && lastTouched == current;
}

bool ExportOrderModel::Unlocked() const {
    if (!ProgressLockCatalog::CanUseExportOrders()) return false;
    const auto& factories = GameData::Factories();
    const bool anyFactory =
        std::any_of(factories.begin(), factories.end(), [](const auto& entry) { return entry.second.Unlocked(); });
    return anyFactory && AvailableInWorld();
}

bool ExportOrderModel::OrderDone(int slot) const {
    // A dock outside the order compares 0 with 0 and counts as done.
    return AmountOf(AmountAtStation, slot) >= AmountOf(OrderTarget, slot);
}

bool ExportOrderModel::OrderDoneable(int slot) const {
    const auto& carriers = GameData::Carriers();
    const auto carrier = carriers.find(slot);
    const double onTheWay = carrier == carriers.end() ? 0.0 : carrier->second.ExportOrderCarrierAmount;
    // With a target of 100 and 60 delivered, 40 on the carrier are enough.
    return AmountOf(OrderTarget, slot) <= AmountOf(AmountAtStation, slot) + onTheWay;
}

float ExportOrderModel::OrderProgress(int slot) const {
    const double target = AmountOf(OrderTarget, slot);
    // Also keeps the division below away from zero.
    if (!(target > 0.0)) return 1.0f;
    return static_cast<float>(AmountOf(AmountAtStation, slot) / target);
}

float ExportOrderModel::OrdersProgress() const {
    if (OrderTarget.empty()) return 1.0f;
    float sum = 0.0f;
    for (const auto& [dock, target] : OrderTarget) sum += OrderProgress(dock);
    // Docks weigh the same whatever their targets: 10 of 10 and 0 of 1000 give 0.5.
    return sum / static_cast<float>(OrderTarget.size());
}

double ExportOrderModel::AmountLeft(int slot) const {
    return std::max(AmountOf(OrderTarget, slot) - AmountOf(AmountAtStation, slot), 0.0);
}

bool ExportOrderModel::AllOrdersDone() const {
    return std::all_of(OrderTarget.begin(), OrderTarget.end(),
                       [this](const auto& entry) { return OrderDone(entry.first); });
}

engine::TimeSpan ExportOrderModel::NextOrdersIn() const { return NextOrdersAt - ServerTimeManager::ServerTime(); }

bool ExportOrderModel::NextOrdersAvailable() const { return NextOrdersIn().TotalSeconds() <= 0.0; }

std::string ExportOrderModel::NextOrderInString() const {
    const engine::TimeSpan left = NextOrdersIn();
    return left.ticks < 0 ? "DONE" : NumberFormat::TimeStringFromTimeSpanAbb(left);
}

int ExportOrderModel::FinishGemCost() const {
    // Follows the remaining time, so the price has to be read before anything changes
    // NextOrdersAt.
    return ExportOrderCatalog::GetFinishNowGemPrice(NextOrdersIn().TotalSeconds());
}

} // namespace vellora
