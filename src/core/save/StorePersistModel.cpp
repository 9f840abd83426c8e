/*
 * Measures free boxes against the backend's clock and decides when two remote gifts count as the
 * same.
 */
#include "core/save/StorePersistModel.h"

#include <utility>

#include "core/time/ServerTimeManager.h"

namespace vellora {

StorePersistModel::FreeBoxModel::FreeBoxModel(engine::DateTime readyAt, std::string boxType)
    : ReadyAt(readyAt), BoxType(std::move(boxType)) {}

// Ready from ReadyAt itself onwards. Until the backend first reports, the clock stands near year
// 1, so a present-day box stays shut.
bool StorePersistModel::FreeBoxModel::Ready() const { return ServerTimeManager::ServerTime() >= ReadyAt; }

engine::TimeSpan StorePersistModel::FreeBoxModel::ReadyIn() const { return ReadyAt - ServerTimeManager::ServerTime(); }

bool StorePersistModel::RemoteGiftModel::Equals(const RemoteGiftModel* compareModel) const {
    if (compareModel == nullptr) return false;
    const engine::CivilTime a = GrantDate.Civil();
    const engine::CivilTime b = compareModel->GrantDate.Civil();
    // Two gifts without an Origin match; a missing Origin and an empty one do not.
    return a.year == b.year && a.month == b.month && a.day == b.day && Amount == compareModel->Amount &&
           Type == compareModel->Type && Origin == compareModel->Origin;
}

} // namespace vellora
