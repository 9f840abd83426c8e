/*
 * Fills the export station's window from its handler and sends the player's taps back to it. Both
 * ways of opening end in storing the handler, after which UpdateUI reads all figures from it
 * afresh and hands them to whichever tiles, level area and button exist. The two click methods
 * change the handler first and then run UpdateUI, so the window keeps no figures of its own that
 * could go stale.
 */
#include "stations/export/ExportWindow.h"

#include "core/economy/GameBalancing.h"
#include "engine/Log.h"
#include "presentation/camera/ViewManager.h"
#include "production/export/ExportHandler.h"
#include "production/export/ExportModel.h"
#include "production/world/WorldObjects.h"
#include "stations/window/StationLevelAreaUI.h"
#include "stations/window/StationPerformanceElementUI.h"
#include "stations/window/StationUpgradeButtonUI.h"
#include "stations/window/StationWideTileGridUI.h"
#include "stations/window/WindowSwitchHelper.h"

namespace vellora {

using Look = StationPerformanceElementUI::LookType;
using Tiles = StationWideTileGridUI;

void ExportWindow::Open() {
    ExportHandler* handler = WorldObjects::instance ? WorldObjects::instance->GetExportHandler() : nullptr;
    if (!handler) {
        engine::Log::Error("Export window: no export station registered");
        return;
    }
    Open(handler);
}

void ExportWindow::Open(ExportHandler* handler) {
    if (!handler) return;
    // Stored before the window opens, because UpdateUI and both click methods do nothing to the
    // station without it.
    Handler = handler;
    wasManaged = handler->Data().Managed();
    OpenWindow();
    if (ViewManager::instance) ViewManager::instance->FocusExport(12);
    WindowSwitchHelper::ReportOpen(StationType::Export, 0, 0);
}

void ExportWindow::UpdateUI() {
    if (!Handler) return;
    ExportModel& data = Handler->Data();
    const int world = Handler->WorldID();

    // The handler is asked for its affordable levels only in max mode; otherwise an empty value is
    // passed along with the current level and next cost.
    const LevelPurchase::Affordable offer =
        UpgradeOffer(MaxMode(), MaxMode() ? Handler->MaxAffordableLevel() : LevelPurchase::Affordable{}, data.Level,
                     Handler->NextCost());

    // The gain compares the output after the offered levels with today's, over an unchanged trip
    // time. With output 100 now, 150 after the offer and 5 seconds per trip, it is 50 per shipment
    // and 10 per second. A time of zero gives 0 instead of a division by zero.
    const double gain = Handler->NextXBoostedOutput(offer.levels) - Handler->OutputBoosted();
    const double m = Handler->AmountToCoinMultiplierSim();
    const double time = Handler->TotalTime();
    const double gainPerSecond = time > 0 ? gain / time : 0;
    if (cashPerShipmentElement)
        cashPerShipmentElement->Init(Look::CashPerShipment, Handler->OutputBoosted() * m, gain * m, Tiles::Cells[0]);
    if (cashPerSecElement)
        cashPerSecElement->Init(Look::CashPerSecond, Handler->OutputBoostedPerSecond() * m, gainPerSecond * m,
                                Tiles::Cells[1]);
    if (amountPerShipmentElement)
        amountPerShipmentElement->Init(Look::AmountPerShipment, Handler->OutputBoosted(), gain, Tiles::Cells[2]);
    if (amountPerSecElement)
        amountPerSecElement->Init(Look::AmountPerSec, Handler->OutputBoostedPerSecond(), gainPerSecond,
                                  Tiles::Cells[3]);
    if (champBoostElement) champBoostElement->Init(Look::ChampBoost, data.ChampionEconomyBoost(), 0, Tiles::Cells[4]);
    // Titled "Delivery Time", as the other stations' trips.
    if (shipmentTimeElement) shipmentTimeElement->Init(Look::DeliveryTime, time, 0, Tiles::Cells[5]);

    // The step comes from the level owned now, while the area also receives the level the offer
    // would reach.
    const LevelStep step = GameBalancing::GetExportLevelBoost(world, data.Level);
    if (levelArea)
        levelArea->Init(StationType::Export, data.Level, offer.level, step.StepStartLevel, step.NextStepLevel,
                        step.MultiplierPerStep, step.NextStepRaisesVisual);
    if (upgradeButton)
        upgradeButton->InitForUpgrade(offer.price, offer.levels, engine::Bind(this, &ExportWindow::LevelUpClick));

    const bool hasChampion = data.AssignedChampionID != 0;
    UpdateAutomateButton(data.Managed(), data.ChampionSuitableForAutomation(), data.ChampionLevelNeededForAutomation(),
                         hasChampion, Handler->ManagerCost(), engine::Bind(this, &ExportWindow::UnlockManagerClick));
    UpdateChampionCard(StationType::Export, 0, data.AssignedChampionID, data.Managed(),
                       data.ChampionSuitableForAutomation());
}

// The refresh follows the purchase, so the next offer and gain start from the new level.
void ExportWindow::LevelUpClick(int levelToUpgrade) {
    if (Handler) Handler->LevelUp(levelToUpgrade);
    UpdateUI();
}

void ExportWindow::UnlockManagerClick() {
    if (Handler) Handler->UnlockManager();
    UpdateUI();
}

void ExportWindow::TriggerLevelUpRewardAnimation() {
    if (levelArea) levelArea->StartMajorUpgradeAnimation();
}

} // namespace vellora
