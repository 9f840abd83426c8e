/*
 * Shows one delivery slot in the station window and passes the player's purchases on to its
 * handler. Opening by dock and ship number looks up the handler, and opening by handler stores it
 * in Handler, which the rest of the window reads. UpdateUI redraws everything from the handler and
 * its record, and each purchase click ends by calling it, so no element keeps figures of its own.
 * The reward methods play the animations of a level step.
 */
#include "stations/delivery/DeliveryWindow.h"

#include "core/GameData.h"
#include "core/LogHelper.h"
#include "core/economy/GameBalancing.h"
#include "engine/Log.h"
#include "engine/text/Text.h"
#include "presentation/camera/ViewManager.h"
#include "production/delivery/DeliveryCatalog.h"
#include "production/delivery/DeliveryHandler.h"
#include "production/delivery/DeliveryModel.h"
#include "production/world/WorldObjects.h"
#include "stations/delivery/DeliveryShipAddonCanvasAnimationUI.h"
#include "stations/window/StationAutomateButtonUI.h"
#include "stations/window/StationLevelAreaUI.h"
#include "stations/window/StationPerformanceElementUI.h"
#include "stations/window/StationUpgradeButtonUI.h"
#include "stations/window/StationUpgradeFactorToggleUI.h"
#include "stations/window/WindowSwitchHelper.h"

namespace vellora {

using Look = StationPerformanceElementUI::LookType;
using Grid = StationPerformanceElementUI;

void DeliveryWindow::Open(int dockOrd, int shipOrd) {
    DeliveryHandler* handler =
        WorldObjects::instance ? WorldObjects::instance->GetDeliveryShipHandler(dockOrd, shipOrd, true) : nullptr;
    if (!handler) {
        engine::Log::Error("Delivery window: no slot " + std::to_string(shipOrd) + " at dock " +
                           std::to_string(dockOrd));
        return;
    }
    Open(handler);
}

// Both the handler and its record are required, and a failed call leaves the window on the slot it
// had before.
void DeliveryWindow::Open(DeliveryHandler* handler) {
    if (!handler || !handler->Data()) {
        engine::Log::Error("Delivery window: the slot has no record");
        return;
    }
    // Set before the window opens, because UpdateUI does nothing without a handler.
    Handler = handler;
    wasManaged = handler->Data()->Managed();
    OpenWindow();
    if (ViewManager::instance) ViewManager::instance->FocusDockSection(handler->DockOrd(), handler->Ord());
    WindowSwitchHelper::ReportOpen(StationType::Delivery, handler->DockOrd(), handler->Ord());
}

// The window has nothing to show without a slot, so opening it with no arguments only logs an
// error.
void DeliveryWindow::Open() { LogHelper::LogError(OpenWithoutHandlerMessage); }

void DeliveryWindow::UpdateUI() {
    DeliveryModel* data = Handler ? Handler->Data() : nullptr;
    if (!data) return;
    const int world = Handler->WorldID();
    const int dock = Handler->DockOrd();
    const int ship = Handler->Ord();

    // The most levels the coins can buy are worked out only in max mode; otherwise an empty offer
    // goes in beside the price of the next level.
    const LevelPurchase::Affordable offer =
        UpgradeOffer(MaxMode(), MaxMode() ? Handler->MaxAffordableLevel() : LevelPurchase::Affordable{}, data->Level,
                     Handler->NextCost());

    // What the offered levels would add to one delivery. If they lift the output from 100 to 130
    // and a delivery takes 10 seconds, the gain is 30, shown as 3 per second.
    const double gain = Handler->NextXBoostedOutput(offer.levels) - Handler->OutputBoosted();
    const double time = Handler->TotalTime();
    // A total time of zero shows no gain per second and avoids a division by zero.
    if (amountPerSecElement)
        amountPerSecElement->Init(Look::AmountPerSec, Handler->OutputBoostedPerSecond(), time > 0 ? gain / time : 0,
                                  Grid::FourGrid[0]);
    // The gain is given as 0 here, so the offer promises no change in the delivery time.
    if (deliveryTimeElement) deliveryTimeElement->Init(Look::DeliveryTime, time, 0, Grid::FourGrid[1]);
    if (amountPerDeliveryElement)
        amountPerDeliveryElement->Init(Look::AmountPerDelivery, Handler->OutputBoosted(), gain, Grid::FourGrid[2]);
    if (champBoostElement)
        champBoostElement->Init(Look::ChampBoost, data->ChampionEconomyBoost(), 0, Grid::FourGrid[3]);

    const LevelStep step = GameBalancing::GetDeliveryLevelBoost(world, dock, ship, data->Level);
    // A locked slot never announces a new look, even if its next step would bring one.
    if (levelArea)
        levelArea->Init(StationType::Delivery, data->Level, offer.level, step.StepStartLevel, step.NextStepLevel,
                        step.MultiplierPerStep, step.NextStepRaisesVisual && data->Unlocked);

    // One button serves two purchases: levels once the slot is open, and the slot itself before
    // that. The callback is bound again on each update, so it always fits what the button offers.
    if (upgradeButton) {
        if (data->Unlocked)
            upgradeButton->InitForUpgrade(offer.price, offer.levels, engine::Bind(this, &DeliveryWindow::LevelUpClick));
        else upgradeButton->InitForUnlock(Handler->UnlockCost(), engine::Bind(this, &DeliveryWindow::UnlockShipClick));
    }

    // A champion ID of 0 means that none is assigned.
    const bool hasChampion = data->AssignedChampionID() != 0;
    UpdateAutomateButton(data->Managed(), data->ChampionSuitableForAutomation(),
                         data->ChampionLevelNeededForAutomation(), hasChampion, Handler->ManagerCost(),
                         engine::Bind(this, &DeliveryWindow::UnlockManagerClick));
    UpdateChampionCard(StationType::Delivery, dock, data->AssignedChampionID(), data->Managed(),
                       data->ChampionSuitableForAutomation());

    // The names use the current world, while the level figures above use the handler's own.
    const int current = GameData::CurrentWorldID();
    if (idText) idText->text = DeliveryCatalog::GetDeliveryTypeName(current, dock, ship, true, true, true, false);
    if (dockOrdText)
        dockOrdText->text = DeliveryCatalog::GetDeliveryTypeLocationWording(world, dock, true, true, true, false);

    // The overlay and the two controls are opposites: a locked slot can be neither automated nor
    // switched to another upgrade amount.
    if (lockedOverlay) lockedOverlay->SetActive(!data->Unlocked);
    if (automateButton) automateButton->gameObject()->SetActive(data->Unlocked);
    if (upgradeFactorToggle) upgradeFactorToggle->gameObject()->SetActive(data->Unlocked);
}

// The result of the purchase is not looked at; UpdateUI shows whatever the record holds
// afterwards.
void DeliveryWindow::LevelUpClick(int levelToUpgrade) {
    if (Handler) Handler->LevelUp(levelToUpgrade);
    UpdateUI();
}

void DeliveryWindow::UnlockManagerClick() {
    if (Handler) Handler->UnlockManager();
    UpdateUI();
}

void DeliveryWindow::UnlockShipClick() {
    if (Handler) Handler->UnlockShip();
    UpdateUI();
}

// The level area plays its animation for every reward, while the add-on overlay has conditions of
// its own.
void DeliveryWindow::TriggerLevelUpRewardAnimation() {
    if (levelArea) levelArea->StartMajorUpgradeAnimation();
    TriggerAddonAnimation();
}

bool DeliveryWindow::HasVisualImprovement() const {
    const DeliveryModel* data = Handler ? Handler->Data() : nullptr;
    if (!data) return false;
    return GameBalancing::GetDeliveryLevelBoost(Handler->WorldID(), Handler->DockOrd(), Handler->Ord(), data->Level)
        .NextStepRaisesVisual;
}

// Plays only for an unlocked ship whose next step raises its look; mines and pumps have no ship
// add-on to show.
void DeliveryWindow::TriggerAddonAnimation() {
    const DeliveryModel* data = Handler ? Handler->Data() : nullptr;
    if (!data || !HasVisualImprovement()) return;
    const int world = GameData::CurrentWorldID();
    const int dock = Handler->DockOrd();
    if (DeliveryCatalog::GetDeliveryTypePerWorld(world, dock) != DeliveryType::Ship || !data->Unlocked) return;
    const int visual =
        GameBalancing::GetDeliveryLevelBoost(Handler->WorldID(), dock, Handler->Ord(), data->Level).VisualLevel;
    // With no free overlay the animation is skipped, not queued.
    if (DeliveryShipAddonCanvasAnimationUI* overlay = DeliveryShipAddonCanvasAnimationUI::FirstFree(addonAnimation))
        overlay->PlayAddonAnimation(DeliveryCatalog::GetDeliveryShipAddon(world, dock, Handler->Ord(), visual), "");
}

} // namespace vellora
