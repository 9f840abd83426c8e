/*
 * Decides whether a world offers export orders and compares delivered with ordered goods per slot,
 * reading a missing slot as 0.
 */
#include "production/ExportOrderModel.h"

#include <algorithm>

#include "core/GameData.h"

namespace vellora {
namespace {

double AmountOf(const ExportOrderModel::DockAmountMap& map, int slot) {
    const auto it = map.find(slot);
    return it == map.end() ? 0.0 : it->second;
}

} // namespace

bool ExportOrderModel::AvailableInWorld() const {
    const GameDataModel& data = GameData::Data();
    const int current = GameData::CurrentWorldID();
    if (current == data.Statistics.MaxWorldStartReport) return true;
    int lastTouched = 0;
    // Each world that is not new overwrites the previous one, so the last in iteration order
    // counts.
    for (const auto& [id, world] : data.Worlds)
        if (!world.IsNew()) lastTouched = id;
    return lastTouched != 0 && lastTouched == current;
}

// A slot in neither map counts as done, since 0 >= 0.
bool ExportOrderModel::OrderDone(int slot) const { return AmountOf(AmountAtStation, slot) >= AmountOf(OrderTarget, slot); }

double ExportOrderModel::AmountLeft(int slot) const {
    return std::max(AmountOf(OrderTarget, slot) - AmountOf(AmountAtStation, slot), 0.0);
}

} // namespace vellora
