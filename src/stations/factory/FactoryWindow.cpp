/*
 * Fills the window of one dock's factory from its handler and turns the player's taps into level
 * or stage purchases. Opening by dock number looks the handler up and goes on to the overload that
 * stores it in Handler, which the drawing and click methods then share. UpdateUI reads the handler
 * and its record afresh and passes the numbers to the widgets. A purchase changes the handler
 * first and calls UpdateUI afterwards, so the figures on screen are replaced as a set.
 */
#include "stations/factory/FactoryWindow.h"

#include <string>

#include "champions/ChampionAssignWindow.h"
#include "champions/ChampionCardSimpleUI.h"
#include "champions/ChampionManager.h"
#include "core/GameData.h"
#include "core/NumberFormat.h"
#include "core/economy/CurrencyManager.h"
#include "core/economy/GameBalancing.h"
#include "core/media/AudioManager.h"
#include "engine/Log.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "presentation/camera/ViewManager.h"
#include "production/factory/FactoryCatalog.h"
#include "production/factory/FactoryHandler.h"
#include "production/factory/FactoryModel.h"
#include "production/orders/ExportOrderModel.h"
#include "production/world/WorldObjects.h"
#include "stations/delivery/DeliveryShipAddonCanvasAnimationUI.h"
#include "stations/window/StationAutomateButtonUI.h"
#include "stations/window/StationLevelAreaUI.h"
#include "stations/window/StationPerformanceElementUI.h"
#include "stations/window/StationUpgradeButtonUI.h"
#include "stations/window/StationWideTileGridUI.h"
#include "stations/window/StationUpgradeFactorToggleUI.h"
#include "stations/window/WindowSwitchHelper.h"
#include "ui/PopUpInfoBarManager.h"

namespace vellora {
namespace {

using Look = StationPerformanceElementUI::LookType;
using Tiles = StationWideTileGridUI;
using Message = PopUpInfoBarManager::Message;

// Without a pop-up manager the message is dropped, so the click methods can call this with no
// check of their own.
void Say(Message message) {
    if (PopUpInfoBarManager::instance) PopUpInfoBarManager::instance->Init(message);
}

// Switches the component's whole game object, not just the component; an unset reference is
// skipped.
template <class T>
void Show(const engine::Ref<T>& c, bool shown) {
    if (c) c->gameObject()->SetActive(shown);
}

} // namespace

void FactoryWindow::Open(int dockOrd) {
    // A missing WorldObjects is treated like a missing factory: both give null and end at the log
    // line, with Handler still on the factory shown before.
    FactoryHandler* handler = WorldObjects::instance ? WorldObjects::instance->GetFactoryHandler(dockOrd) : nullptr;
    if (!handler) {
        engine::Log::Error("Factory window: no factory at dock " + std::to_string(dockOrd));
        return;
    }
    Open(handler);
}

void FactoryWindow::Open(FactoryHandler* handler) {
    // The record is demanded here because UpdateUI draws nothing without one. The test comes
    // before Handler is replaced, so a refused call leaves the earlier factory in place.
    if (!handler || !handler->Data()) {
        engine::Log::Error("Factory window: the factory has no record");
        return;
    }
    // Has to be set before OpenWindow, since a refresh made while opening reads the factory from
    // here.
    Handler = handler;
    OpenWindow();
    if (ViewManager::instance) ViewManager::instance->FocusFactory(handler->DockOrd, 15);
    WindowSwitchHelper::ReportOpen(StationType::Factory, handler->DockOrd, 0);
}

// One plain line: this message goes without the stack trace.
void FactoryWindow::Open() { engine::Log::Error(OpenWithoutHandlerMessage); }

void FactoryWindow::UpdateUI() {
    FactoryModel* data = Handler ? Handler->Data() : nullptr;
    if (!data) return;
    const int world = Handler->WorldID;
    const int dock = Handler->DockOrd;

    // One offer feeds the gain preview (levels), the level area (level) and the button (price), so
    // the three describe the same purchase. MaxAffordableLevel is asked only in max mode;
    // otherwise an empty Affordable takes its place.
    const LevelPurchase::Affordable offer =
        UpgradeOffer(MaxMode(), MaxMode() ? Handler->MaxAffordableLevel() : LevelPurchase::Affordable{}, data->Level,
                     Handler->NextCost());

    // The gain is the output after the offered levels minus the present output. If 120 goods would
    // become 150, at a price of 4 and a cycle of 5 seconds, the previews are 30 goods and 120
    // coins per cycle, 6 goods and 24 coins per second.
    const double gain = Handler->NextXBoostedOutput(offer.levels) - Handler->OutputBoosted();
    const double price = Handler->ProductPrice();
    const double time = Handler->TotalTime();
    // A cycle time of zero shows no gain per second instead of dividing by zero.
    const double gainPerSecond = time > 0 ? gain / time : 0;
    if (cashPerProductionElement)
        cashPerProductionElement->Init(Look::CashPerProduction, Handler->MultOutputBoosted(), gain * price,
                                       Tiles::Cells[0]);
    if (cashPerSecElement)
        cashPerSecElement->Init(Look::CashPerSecond, Handler->OutputBoostedPerSecond() * price, gainPerSecond * price,
                                Tiles::Cells[1]);
    if (amountPerProductionElement)
        amountPerProductionElement->Init(Look::AmountPerProduction, Handler->OutputBoosted(), gain, Tiles::Cells[2]);
    if (amountPerSecElement)
        amountPerSecElement->Init(Look::AmountPerSec, Handler->OutputBoostedPerSecond(), gainPerSecond,
                                  Tiles::Cells[3]);
    // The champion boost and the cycle time pass 0 as their change, so the offered levels preview
    // nothing for them.
    if (champBoostElement)
        champBoostElement->Init(Look::ChampBoost, ChampionManager::GetEconomyBoostForFactory(world, dock), 0,
                                Tiles::Cells[4]);
    if (productionTimeElement) productionTimeElement->Init(Look::ProductionTime, time, 0, Tiles::Cells[5]);

    const FactoryLevelStep step = GameBalancing::GetFactoryLevelBoost(world, dock, data->Level);
    if (levelArea)
        levelArea->Init(StationType::Factory, data->Level, offer.level, step.StepStartLevel, step.NextStepLevel,
                        step.MultiplierPerStep, false);

    // Stage 0 is a factory not bought yet. The button then sells the first stage through the same
    // method as the expand button; from stage 1 on it sells levels.
    if (data->Stage <= 0) {
        if (upgradeButton)
            upgradeButton->InitForUnlock(Handler->UnlockCost(),
                                         engine::Bind(this, &FactoryWindow::StageUpAtCurrentCost));
    } else {
        UpdateUpgradeButton(offer.price, offer.levels);
    }
    UpdateExpandPanel();
    UpdateAutomateButton();
    UpdateCollectibleCard();
    if (titleText) titleText->text = "FACTORY " + std::to_string(dock);

    const bool unlocked = data->Stage > 0;
    if (lockedOverlay) lockedOverlay->SetActive(!unlocked);
    Show(automateButton, unlocked);
    Show(upgradeFactorToggle, unlocked);
}

// The price only goes to the button for its display: LevelUpClick receives a level count and
// leaves the payment to the handler.
void FactoryWindow::UpdateUpgradeButton(double upgradeCost, int levelToUpgrade) {
    if (upgradeButton)
        upgradeButton->InitForUpgrade(upgradeCost, levelToUpgrade, engine::Bind(this, &FactoryWindow::LevelUpClick));
}

// Compares the stage with MaxStage to choose between two layouts. At stage 2 of 5 the panel
// presents stage 3 and expandButton is shown; at stage 5 the panel is hidden and
// expandAtMaxButton, which only gives a message, takes over.
void FactoryWindow::UpdateExpandPanel() {
    FactoryModel* data = Handler ? Handler->Data() : nullptr;
    if (!data) return;
    const int world = Handler->WorldID;
    const int dock = Handler->DockOrd;
    const int stage = data->Stage;
    if (currentProductName) currentProductName->text = FactoryCatalog::GetProductName(world, dock, stage);
    if (currentProductIcon) currentProductIcon->sprite = FactoryCatalog::GetProductIcon(world, dock, stage);
    if (currentProductCoins) currentProductCoins->text = NumberFormat::NoDecimals(Handler->ProductPrice());

    const bool more = stage < Handler->MaxStage();
    if (more) {
        if (nextProductName) nextProductName->text = FactoryCatalog::GetProductName(world, dock, stage + 1);
        if (nextProductIcon) nextProductIcon->sprite = FactoryCatalog::GetProductIcon(world, dock, stage + 1);
        if (nextProductCoins) nextProductCoins->text = NumberFormat::NoDecimals(Handler->NextProductPrice());
        if (expandButton) {
            // Each refresh comes through here, so the old listeners are cleared first; otherwise
            // one tap would run the purchase once for every refresh so far.
            expandButton->onClick.RemoveAllListeners();
            expandButton->onClick.AddListener(engine::Bind(this, &FactoryWindow::StageUpAtCurrentCost));
        }
        // The colour reflects the balance at the last refresh. StageUpClick checks the coins
        // again, so a white price does not guarantee the purchase.
        if (nextStageCost) {
            const double cost = Handler->UnlockCost();
            nextStageCost->text = NumberFormat::Default(cost, false);
            nextStageCost->color =
                CurrencyManager::CanBuyWithCoins(cost) ? engine::Color::white() : engine::Color::red();
        }
    } else if (expandAtMaxButton) {
        expandAtMaxButton->onClick.RemoveAllListeners();
        expandAtMaxButton->onClick.AddListener(engine::Bind(this, &FactoryWindow::MaxStageClick));
    }
    if (nextProductPanel) nextProductPanel->SetActive(more);
    Show(expandButton, more);
    Show(expandAtMaxButton, !more);
}

void FactoryWindow::UpdateAutomateButton() {
    // Set whatever the stage is; UpdateUI hides the button while the factory is locked.
    if (automateButton) automateButton->SetUnlocked();
}

void FactoryWindow::UpdateCollectibleCard() {
    FactoryModel* data = Handler ? Handler->Data() : nullptr;
    if (!data || !championCard) return;
    const auto& champions = GameData::Champions();
    const auto it = champions.find(data->AssignedChampionID);
    // An ID with no entry in the champion table passes an empty optional. Skipping the call
    // instead would leave the previous champion on the card.
    championCard->SetChampion(it != champions.end() ? std::optional<ChampionModel>(it->second) : std::nullopt);
    const int dock = Handler->DockOrd;
    // The dock number is copied into the callback, so the tap refers to the factory drawn here and
    // does not read Handler again.
    championCard->SetClickFunction(engine::Bind(this, [dock] {
        if (ChampionAssignWindow::instance) ChampionAssignWindow::instance->Open(StationType::Factory, dock);
    }));
}

void FactoryWindow::LevelUpClick(int levelToUpgrade) {
    if (Handler) Handler->LevelUp(levelToUpgrade);
    // Refreshes whether or not the handler raised the level, because the offer on the button was
    // worked out before the tap.
    UpdateUI();
}

// The buttons bind this method and not a price: a cost captured while they were set up could
// belong to an earlier stage.
void FactoryWindow::StageUpAtCurrentCost() {
    if (Handler) StageUpClick(Handler->UnlockCost());
}

// An active export order is tested before the coins, so when both stand in the way only the order
// message appears. Either refusal returns before the animation, the sound and the stage change.
// The price serves only for the coin check; UnlockNextStage is not given it.
void FactoryWindow::StageUpClick(double price) {
    if (!Handler) return;
    if (GameData::ExportOrder().Active()) return Say(Message::FinishOrderFactory);
    if (!CurrencyManager::CanBuyWithCoins(price)) return Say(Message::NotEnoughCash);
    // Still on the old stage, so it presents the next one.
    TriggerAddonAnimation();
    AudioManager::Play(AudioManager::Type::FactoryExpand);
    Handler->UnlockNextStage();
    UpdateUI();
}

void FactoryWindow::MaxStageClick() { Say(Message::FactoryMaxExtented); }

void FactoryWindow::TriggerLevelUpRewardAnimation() {
    if (levelArea) levelArea->StartMajorUpgradeAnimation();
}

// Reads Stage + 1, so it has to run before the stage is raised: on the way from 2 to 3 it presents
// 3, but called after the unlock it would present 4. If no overlay is free the animation is
// skipped and the purchase continues.
void FactoryWindow::TriggerAddonAnimation() {
    FactoryModel* data = Handler ? Handler->Data() : nullptr;
    if (!data) return;
    const int world = GameData::CurrentWorldID();
    const int dock = Handler->DockOrd;
    if (DeliveryShipAddonCanvasAnimationUI* overlay = DeliveryShipAddonCanvasAnimationUI::FirstFree(addonAnimation))
        overlay->PlayAddonAnimation(FactoryCatalog::GetProductIconLarge(world, dock, data->Stage + 1),
                                    FactoryCatalog::GetProductName(world, dock, data->Stage + 1));
}

} // namespace vellora
