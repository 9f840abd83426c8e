#include "stations/DockSectionUI.h"

#include "production/world/WorldObjects.h"

namespace vellora {

void DockSectionUI::InitLevelButton() {
    if (!WorldObjects::instance || !WorldObjects::instance->GetDeliveryShipHandler(dockOrd, shipOrd, true)) return;
    levelButtonInitialized = true;
}

engine::Vec3 DockSectionUI::GetStationPosition() const {
    return stationPositionPoint ? stationPositionPoint->transform()->position() : engine::Vec3::zero();
}

} // namespace vellora
