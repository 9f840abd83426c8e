/*
 * Passes a drone's flights, waits and resets on to the BasicDroneMovementHandler of the same
 * object, looked up anew on each call. The arrived action is handed to that mover, so a template
 * that lacks one gives no report back.
 */
#include "stations/orders/ExportOrderDroneUI.h"

#include <utility>

#include "presentation/movers/BasicDroneMovementHandler.h"

namespace vellora {

BasicDroneMovementHandler* ExportOrderDroneUI::movement() const { return GetComponent<BasicDroneMovementHandler>(); }

void ExportOrderDroneUI::StartMovingTo(engine::Vec3 destination, float duration, engine::Action<> arrived) {
    if (BasicDroneMovementHandler* mover = movement())
        mover->StartMovingTo(destination, duration, std::move(arrived), true);
}

void ExportOrderDroneUI::StartLoading(float duration, engine::Action<> arrived) {
    if (BasicDroneMovementHandler* mover = movement()) mover->StartWaiting(duration, std::move(arrived));
}

void ExportOrderDroneUI::Reset(engine::Vec3 position) {
    if (BasicDroneMovementHandler* mover = movement()) mover->SetPosition(position);
}

} // namespace vellora
