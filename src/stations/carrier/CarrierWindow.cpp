/*
 * Shows one carrier in the station window and passes the player's taps on to it. Opening stores
 * the carrier in `Handler`, and the later steps read it from there: UpdateUI turns its figures
 * into the four performance elements, the level area, the upgrade button and the manager and
 * champion parts. The two click callbacks that UpdateUI binds act on the same handler and then run
 * UpdateUI again, so the window shows the result of the tap. The factory lock icon is handled
 * apart from that redraw, when the window opens.
 */
#include "stations/carrier/CarrierWindow.h"

#include "champions/ChampionManager.h"
#include "core/GameData.h"
#include "core/economy/GameBalancing.h"
#include "engine/Log.h"
#include "engine/text/Text.h"
#include "presentation/camera/ViewManager.h"
#include "production/carrier/CarrierHandler.h"
#include "production/carrier/CarrierModel.h"
#include "production/locks/StarLockCatalog.h"
#include "production/world/WorldObjects.h"
#include "stations/window/StationAutomateButtonUI.h"
#include "stations/window/StationLevelAreaUI.h"
#include "stations/window/StationPerformanceElementUI.h"
#include "stations/window/StationUpgradeButtonUI.h"
#include "stations/window/WindowSwitchHelper.h"
#include "ui/PopUpInfoBarManager.h"

namespace vellora {

using Look = StationPerformanceElementUI::LookType;
using Grid = StationPerformanceElementUI;

void CarrierWindow::Open(int dockOrd) {
    // A world that is not set up and a dock without a carrier end the same way: a null handler,
    // the error below and no window.
    CarrierHandler* handler =
        WorldObjects::instance ? WorldObjects::instance->GetCarrierHandler(dockOrd, true) : nullptr;
    if (!handler) {
        engine::Log::Error("Carrier window: no carrier at dock " + std::to_string(dockOrd));
        return;
    }
    Open(handler);
}

void CarrierWindow::Open(CarrierHandler* handler) {
    // Tested before anything is stored, so a refused call leaves the window on the carrier it had.
    if (!handler || !handler->Data()) {
        engine::Log::Error("Carrier window: the carrier has no record");
        return;
    }
    // Both are set before OpenWindow, because UpdateUI returns without drawing while `Handler` is
    // empty.
    Handler = handler;
    wasManaged = handler->Data()->Managed();
    OpenWindow();
    if (ViewManager::instance) ViewManager::instance->FocusCarrier(handler->DockOrd, 12);
    WindowSwitchHelper::ReportOpen(StationType::Carrier, handler->DockOrd, 0);
    UpdateCarrierIcons();
}

// One plain line: this message goes without the stack trace.
void CarrierWindow::Open() { engine::Log::Error(OpenWithoutHandlerMessage); }

std::string CarrierWindow::Title(int currentWorld, int totalStars, int dockOrd) {
    // Both conditions must hold for the bare title. On world 1 with too few stars for dock 2 it is
    // "CARRIER"; with enough stars, or on world 2, dock 3 reads "CARRIER 3".
    if (currentWorld <= 1 && totalStars < StarLockCatalog::StarsNeededForStation(StationType::Carrier, 1, 2))
        return "CARRIER";
    return "CARRIER " + std::to_string(dockOrd);
}

void CarrierWindow::UpdateUI() {
    CarrierModel* data = Handler ? Handler->Data() : nullptr;
    if (!data) return;
    const int world = Handler->WorldID;
    const int dock = Handler->DockOrd;

    // The affordable level is worked out only in max mode; otherwise an empty offer is passed. The
    // price of a single level goes in either way.
    const LevelPurchase::Affordable offer =
        UpgradeOffer(MaxMode(), MaxMode() ? Handler->MaxAffordableLevel() : LevelPurchase::Affordable{}, data->Level,
                     Handler->NextXCost(1));

    // The gain is per trip: the output after the offered levels minus the output now. With 100
    // now, 130 after and 10 s of dock time, it is 30 per delivery and 30 / 10 = 3 per second. A
    // time of zero shows no gain per second instead of dividing by it.
    const double gain = Handler->NextXBoostedOutput(offer.levels) - Handler->OutputBoosted();
    const double time = Handler->TotalDockTime();
    if (amountPerSecElement)
        amountPerSecElement->Init(Look::AmountPerSec, Handler->OutputBoostedPerSecond(), time > 0 ? gain / time : 0,
                                  Grid::FourGrid[0]);
    if (deliveryTimeElement) deliveryTimeElement->Init(Look::MaxWalkingTime, time, 0, Grid::FourGrid[1]);
    if (amountPerDeliveryElement)
        amountPerDeliveryElement->Init(Look::AmountPerCarry, Handler->OutputBoosted(), gain, Grid::FourGrid[2]);
    if (champBoostElement)
        champBoostElement->Init(Look::ChampBoost, ChampionManager::GetEconomyBoostForCarrier(world, dock), 0,
                                Grid::FourGrid[3]);

    const LevelStep step = GameBalancing::GetCarrierLevelBoost(world, dock, data->Level);
    if (levelArea)
        levelArea->Init(StationType::Carrier, data->Level, offer.level, step.StepStartLevel, step.NextStepLevel,
                        step.MultiplierPerStep, step.NextStepRaisesVisual);
    if (upgradeButton)
        upgradeButton->InitForUpgrade(offer.price, offer.levels, engine::Bind(this, &CarrierWindow::LevelUpClick));

    // The level test and the assignment test are kept apart, since the automate button takes both.
    // Champion ID 0 counts as none assigned.
    const int needed = ChampionManager::GetLevelForAutomation(StationType::Carrier, world, dock);
    const bool hasChampion = data->AssignedChampionID != 0;
    const bool suitable = data->AssignedChampionLevel() >= needed;
    UpdateAutomateButton(data->Managed(), suitable, needed, hasChampion, Handler->ManagerCost(),
                         engine::Bind(this, &CarrierWindow::UnlockManagerClick));
    UpdateChampionCard(StationType::Carrier, dock, data->AssignedChampionID, data->Managed(), suitable);

    if (titeText) titeText->text = Title(GameData::CurrentWorldID(), GameData::TotalStars(), dock);
}

// Redraws even without a handler, which does no harm because UpdateUI returns early then. The
// order matters: the redraw has to read the level after the purchase.
void CarrierWindow::LevelUpClick(int levelToUpgrade) {
    if (Handler) Handler->LevelUp(levelToUpgrade);
    UpdateUI();
}

void CarrierWindow::UnlockManagerClick() {
    if (Handler) Handler->UnlockManager();
    UpdateUI();
}

void CarrierWindow::TriggerLevelUpRewardAnimation() {
    if (levelArea) levelArea->StartMajorUpgradeAnimation();
}

// A window without a handler counts as locked, so the lock icon shows.
bool CarrierWindow::FactoryUnlocked() const { return Handler && WindowSwitchHelper::FactoryUnlocked(Handler->DockOrd); }

// UpdateUI does not call this; code that changes the factory's lock while the window is open has
// to call it for the icon to follow.
void CarrierWindow::UpdateCarrierIcons() {
    if (carrierLockIcon) carrierLockIcon->SetActive(!FactoryUnlocked());
}

void CarrierWindow::CarrierIconClick() {
    if (!PopUpInfoBarManager::instance) return;
    PopUpInfoBarManager::instance->Init(FactoryUnlocked() ? PopUpInfoBarManager::Message::CarriersSameBalancing
                                                          : PopUpInfoBarManager::Message::CarrierFactoryLocked);
}

} // namespace vellora
