/*
 * Shows a carrier building and answers for its three legs. Init and level-ups read the
 * CarrierHandler on the same object to pick the picture, while SetState hands a leg's duration to
 * that leg's reporter, whose end comes back through ReportStateDone. Without a handler or its
 * data, the badge and the look are left as they are.
 */
#include "stations/CarrierUI.h"

#include "champions/ChampionManager.h"
#include "core/economy/CurrencyManager.h"
#include "core/economy/GameBalancing.h"
#include "core/LogHelper.h"
#include "core/media/SpriteLoader.h"
#include "production/carrier/CarrierCatalog.h"
#include "production/carrier/CarrierHandler.h"
#include "production/carrier/CarrierModel.h"
#include "stations/CarrierWindow.h"
#include "stations/StationTapUI.h"

namespace vellora {

void CarrierUI::Init() {
    initialized = true;
    InitLevelButton();
    RefreshLook();
}

void CarrierUI::InitLevelButton() {
    const CarrierHandler* handler = GetComponent<CarrierHandler>();
    const CarrierModel* data = handler ? handler->Data() : nullptr;
    if (!levelButton || !data) return;
    // Needs both the manager's cost in coins and an assigned champion of the level automation asks
    // for at this dock. It is worked out at Init, not again on a level-up.
    const bool canPurchase =
        CurrencyManager::CanBuyWithCoins(handler->ManagerCost()) &&
        data->AssignedChampionLevel() >=
            ChampionManager::GetLevelForAutomation(StationType::Carrier, data->WorldID, data->DockOrd);
    levelButton->Init(engine::Bind(this, &CarrierUI::OnBuildingClick), StationType::Carrier, data->Level,
                      CurrencyManager::CanBuyWithCoins(handler->NextXCost(1)), handler->CanBuyLevelUpMax(), 3, false,
                      canPurchase, data->AutoPurchased);
}

void CarrierUI::OnBuildingClick() {
    const CarrierHandler* handler = GetComponent<CarrierHandler>();
    // True means stars are short, and the window stays closed. With no handler, dock 0 is asked
    // about.
    if (StationTapUI::StarsMissing(StationType::Carrier, handler ? handler->DockOrd : 0)) return;
    if (CarrierWindow::instance) CarrierWindow::instance->Open();
}

// OnLevelUp belongs to the class, not to one handler, so a building also refreshes on other
// carriers' level-ups, reading its own handler each time. OnDisable has to remove the same pair.
void CarrierUI::OnEnable() { CarrierHandler::OnLevelUp.Add(this, &CarrierUI::RefreshLook); }

void CarrierUI::OnDisable() { CarrierHandler::OnLevelUp.Remove(this, &CarrierUI::RefreshLook); }

void CarrierUI::RefreshLook() {
    const CarrierHandler* handler = GetComponent<CarrierHandler>();
    const CarrierModel* data = handler ? handler->Data() : nullptr;
    if (!building || !data) return;
    const int visualLevel =
        GameBalancing::GetCarrierLevelBoost(handler->WorldID, handler->DockOrd, data->Level).VisualLevel;
    const auto [sprite, scale] = CarrierCatalog::GetCarrierBuilding(handler->WorldID, handler->DockOrd, visualLevel);
    building->sprite = SpriteLoader::GetSpriteByName(sprite);
    // Computed from buildingScale, not from the current scale, so repeated refreshes do not add
    // up: 2 with a look scale of 0.5 gives 1.
    building->transform()->SetLocalScale({buildingScale * scale, buildingScale * scale, 1.0f});
}

void CarrierUI::SetDirection(Orientation orientation) {
    if (orientation != Orientation::R && orientation != Orientation::L) {
        LogHelper::LogWarning("CarrierUI can only handle Orientation.L and Orientation.R but " +
                              OrientationName(orientation) + " was set");
        // The last accepted direction stays.
        return;
    }
    this->orientation = orientation;
}

void CarrierUI::SetState(CarrierHandlerState handlerState, float timeToComplete, CarrierVariant carrierType,
                         int shipOrd) {
    // Recorded before the leg is checked, so a call that names no leg still appears in calls.
    if (recordCalls) calls.push_back({handlerState, timeToComplete, carrierType, shipOrd});
    StateReporter* reports = Reports(carrierType);
    if (!reports) return;
    currentStates[static_cast<size_t>(carrierType)] = handlerState;
    reports->Play(handlerState == CarrierHandlerState::Wait ? 0.0f : timeToComplete);
}

StateReporter* CarrierUI::Reports(CarrierVariant leg) {
    const int index = static_cast<int>(leg);
    // The enum value doubles as the index into legReports_, so its order has to match Delivery,
    // Factory, Export there. A value of 3 gets null, which stops SetState before it indexes
    // currentStates.
    return index >= 0 && index < 3 ? &legReports_[static_cast<size_t>(index)] : nullptr;
}

void CarrierUI::SetReportMode(ViewReportMode mode) {
    for (auto& reports : legReports_) reports.mode = mode;
}

} // namespace vellora
