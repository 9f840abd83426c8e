/*
 * Connects one berth to its slot's handler: the badge is filled from the handler's current data,
 * and a tap on it leads to the delivery window. Init must have set the dock and slot numbers
 * before the badge is set up, since they select the handler.
 */
#include "stations/DockSectionUI.h"

#include "core/economy/CurrencyManager.h"
#include "production/delivery/DeliveryHandler.h"
#include "production/delivery/DeliveryModel.h"
#include "production/world/WorldObjects.h"
#include "stations/DeliveryWindow.h"
#include "stations/StationTapUI.h"

namespace vellora {

void DockSectionUI::InitLevelButton() {
    if (!WorldObjects::instance) return;
    DeliveryHandler* handler = WorldObjects::instance->GetDeliveryShipHandler(dockOrd, shipOrd, true);
    const DeliveryModel* data = handler ? handler->Data() : nullptr;
    // Without slot data the flag below stays false.
    if (!data) return;
    // Set before the badge check, so it is also true for a berth that has data but no badge.
    levelButtonInitialized = true;
    if (!levelButton) return;
    const bool canPurchase =
        CurrencyManager::CanBuyWithCoins(handler->ManagerCost()) && data->ChampionSuitableForAutomation();
    levelButton->Init(engine::Bind(this, &DockSectionUI::OpenWindow), StationType::Delivery, data->Level,
                      handler->CanBuyLevelUpSingle(), handler->CanBuyLevelUpMax(), 1, false, canPurchase, true);
}

void DockSectionUI::OpenWindow() {
    if (StationTapUI::StarsMissing(StationType::Delivery, dockOrd)) return;
    if (DeliveryWindow::instance) DeliveryWindow::instance->Open();
}

engine::Vec3 DockSectionUI::GetStationPosition() const {
    return stationPositionPoint ? stationPositionPoint->transform()->position() : engine::Vec3::zero();
}

} // namespace vellora
