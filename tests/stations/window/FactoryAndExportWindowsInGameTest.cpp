/*
 * Runs the factory, export and export-order windows inside a booted game and checks what they show
 * against the model and handler values behind them. Boot comes first in each test: it writes a
 * save, launches the game on it and steps to the world, after which the windows can be reached
 * through their static instances. The tests then act through a screen tap, a building click or a
 * button's onClick, and read back widget texts, active flags, GameData and the audio log. Orders
 * and stages are sometimes set straight in the model to reach a state quickly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "champions/CollectiblesWindow.h"
#include "core/GameData.h"
#include "core/NumberFormat.h"
#include "engine/input/TapTargets.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "production/export/ExportHandler.h"
#include "production/export/ExportModel.h"
#include "production/factory/FactoryCatalog.h"
#include "production/factory/FactoryHandler.h"
#include "production/factory/FactoryModel.h"
#include "production/orders/ExportOrderModel.h"
#include "production/world/WorldObjects.h"
#include "stations/orders/ExportOrderWindow.h"
#include "stations/export/ExportWindow.h"
#include "stations/factory/FactoryUI.h"
#include "stations/factory/FactoryWindow.h"
#include "stations/window/StationAutomateButtonUI.h"
#include "stations/window/StationPerformanceElementUI.h"
#include "stations/window/StationUpgradeButtonUI.h"
#include "stations/window/StationUpgradeFactorToggleUI.h"
#include "support/BootedGameTest.h"
#include "support/PreparedSave.h"
#include "ui/PopUpInfoBarManager.h"

namespace vellora {
namespace {

class FactoryAndExportWindowsInGameTest : public test::BootedGameTest {
protected:
    // World 1 with its first ship, carrier and export station running; the
    // factory of dock 1 where the quests let it show.
    void Boot(std::vector<const char*> bought, std::vector<const char*> champions = {}) {
        test::PreparedSave save;
        save.stars = 3;
        save.awaySeconds = 30.0;
        // Plenty of coins, so that a refused purchase in these tests comes from a rule such as the
        // running order and not from the price.
        save.coins = 1e15;
        save.values = {{"Worlds.1.MaxQuestID", "1024"}};
        // These two stations start managed, while the ones in `bought` do not, which is what
        // leaves the export station's manager for sale. The parse results are dereferenced at
        // once, so the strings have to be well formed.
        for (const char* s : {"delivery:1:1", "carrier:1"})
            save.managed.push_back(*test::PreparedSave::ParseStation(s, nullptr));
        for (const char* s : bought) save.bought.push_back(*test::PreparedSave::ParseStation(s, nullptr));
        for (const char* c : champions) save.champions.push_back(*test::PreparedSave::ParseChampion(c, nullptr));
        std::string error;
        // The save has to be on disk before Launch. ASSERT_TRUE returns from the enclosing
        // function, so Boot must stay void.
        ASSERT_TRUE(save.Write(dataDir(), &error)) << error;
        Launch();
        ASSERT_TRUE(StepToWorld());
        // Gives the loading screen time to fade out before a test taps or reads the screen.
        RunFor(3.0);
    }
    static std::string InfoBar() { return PopUpInfoBarManager::instance->messageText->text; }
    // Empties the text directly, so that a later check cannot be met by a message left from an
    // earlier step.
    static void ClearInfoBar() { PopUpInfoBarManager::instance->messageText->text = ""; }
    // Played since the log had `from` entries.
    bool Played(const std::string& clip, size_t from) {
        const auto& log = audio().playLog();
        // A caller stores playLog().size() before the action and passes it here. If nothing was
        // played since, `from` equals the size, the loop does not run and the answer is false.
        for (size_t i = from; i < log.size(); ++i)
            if (log[i].clip == clip) return true;
        return false;
    }
    static std::string Amount(const engine::Ref<StationPerformanceElementUI>& tile) { return tile->amountText->text; }
};

// The export-order button belongs to the island view: a full-screen window
// covers it and takes the taps on its place, as it does the clock's.
TEST_F(FactoryAndExportWindowsInGameTest, AFullScreenWindowCoversTheOrderButton) {
    Boot({"export", "factory:1"});
    engine::GameObject* button = engine::TapTargets::Find("IslandHUD/ExportOrderButton");
    ASSERT_TRUE(button);
    button->SetActive(true); // whatever the orders' state, it is on screen
    Step();
    // Kept for the second tap, which has to hit the same point once a window lies over the button.
    const engine::Vec2 place = CentreOf(button);
    // Shows that this point does open the order window when uncovered. Without it, the second half
    // could pass merely because the tap missed.
    Tap(place);
    RunFor(0.3);
    ASSERT_TRUE(ExportOrderWindow::instance->IsOpen());
    ExportOrderWindow::instance->Close();
    RunFor(0.5);

    CollectiblesWindow::instance->Open();
    RunFor(0.5);
    ClearInfoBar();
    button->SetActive(true);
    Step();
    // The button must still be active here, so that the tap's lack of effect is due to the
    // covering window and not to a hidden button.
    ASSERT_TRUE(button->activeInHierarchy());
    Tap(place);
    RunFor(0.3);
    EXPECT_TRUE(CollectiblesWindow::instance->IsOpen());
    EXPECT_FALSE(ExportOrderWindow::instance->IsOpen());
    EXPECT_EQ(InfoBar(), "");
}

TEST_F(FactoryAndExportWindowsInGameTest, TheFactoryUnlocksExpandsAndRefusesDuringAnOrder) {
    Boot({"export"});
    FactoryUI* building = WorldObjects::instance->GetFactoryUI(1);
    ASSERT_TRUE(building);
    building->OnBuildingClick();
    Step();
    FactoryWindow& w = *FactoryWindow::instance;
    ASSERT_TRUE(w.IsOpen());
    FactoryHandler& factory = *w.Handler;
    // Stage 0 is the locked factory, 1 the unlocked one, and MaxStage() the last expansion.
    ASSERT_EQ(factory.Data()->Stage, 0);

    // Locked: the overlay, the unlock at the stage-1 cost, no automate or toggle.
    EXPECT_EQ(w.titleText->text, "FACTORY 1");
    EXPECT_TRUE(w.lockedOverlay->activeSelf());
    EXPECT_EQ(w.upgradeButton->topText->text, "UNLOCK");
    EXPECT_EQ(w.upgradeButton->costText->text, NumberFormat::Default(factory.UnlockCost(), false));
    EXPECT_FALSE(w.automateButton->gameObject()->activeSelf());
    EXPECT_FALSE(w.upgradeFactorToggle->gameObject()->activeSelf());
    // At stage 0 the current and next names are the catalogue entries with 0 and 1 as last
    // argument.
    EXPECT_EQ(w.currentProductName->text, FactoryCatalog::GetProductName(1, 1, 0));
    EXPECT_EQ(w.nextProductName->text, FactoryCatalog::GetProductName(1, 1, 1));

    // An export order running: the unlock passes its own test, then is refused.
    ExportOrderModel& order = GameData::ExportOrder();
    order.InProgress = true;
    ASSERT_TRUE(order.Active());
    const double coins = GameData::Coins();
    w.upgradeButton->button->onClick.Invoke();
    EXPECT_EQ(InfoBar(), "Finish order to expand the factory");
    EXPECT_EQ(factory.Data()->Stage, 0);
    // Exact comparison of doubles is intended: a refusal must leave the coins untouched, not take
    // and return them.
    EXPECT_EQ(GameData::Coins(), coins);
    order.InProgress = false;

    // The unlock: both sounds, the factory comes out of its lock.
    const size_t mark = audio().playLog().size();
    // The same button as before, now with the order ended, so the order was the sole obstacle.
    w.upgradeButton->button->onClick.Invoke();
    Step();
    EXPECT_EQ(factory.Data()->Stage, 1);
    EXPECT_TRUE(Played("FactoryExpand", mark));
    EXPECT_TRUE(Played("StationUnlock", mark));
    EXPECT_FALSE(w.lockedOverlay->activeSelf());
    // The automate button shows its unlocked panel straight after the unlock, although no manager
    // was bought in this test.
    EXPECT_TRUE(w.automateButton->panelUnlocked->activeSelf());
    EXPECT_EQ(w.upgradeButton->topText->text, "Upgrade +1");

    // Coins per second: goods per second times the product's price.
    const double price = factory.ProductPrice();
    EXPECT_EQ(Amount(w.cashPerSecElement),
              NumberFormat::Default(factory.OutputBoostedPerSecond() * price, false) + "/s");
    // The gain is per production run, so it is divided by the run's time before it is priced. A
    // gain of 6 goods, a run of 3 s and a price of 5 make 6 / 3 * 5 = 10 coins per second; the
    // added text carries a plus sign but no "/s".
    const double gain = factory.NextXBoostedOutput(1) - factory.OutputBoosted();
    EXPECT_EQ(w.cashPerSecElement->addAmountText->text,
              "+" + NumberFormat::Default(gain / factory.TotalTime() * price, false));
    EXPECT_EQ(w.productionTimeElement->titleText->text, "Production Time");

    // During an order the expand button is refused too.
    order.InProgress = true;
    w.expandButton->onClick.Invoke();
    EXPECT_EQ(InfoBar(), "Finish order to expand the factory");
    EXPECT_EQ(factory.Data()->Stage, 1);
    order.InProgress = false;

    // The last expansion: the next product goes, the max button answers.
    factory.Data()->Stage = factory.MaxStage() - 1;
    // Stage was written into the model with no frame in between, so the window is refreshed by
    // hand before its buttons are read.
    w.UpdateUI();
    ASSERT_TRUE(w.expandButton->gameObject()->activeSelf());
    w.expandButton->onClick.Invoke();
    // No Step follows the click: the expansion and the refresh of the widgets both happen within
    // it.
    EXPECT_EQ(factory.Data()->Stage, factory.MaxStage());
    EXPECT_FALSE(w.nextProductPanel->activeSelf());
    EXPECT_FALSE(w.expandButton->gameObject()->activeSelf());
    ASSERT_TRUE(w.expandAtMaxButton->gameObject()->activeSelf());
    ClearInfoBar();
    w.expandAtMaxButton->onClick.Invoke();
    EXPECT_EQ(InfoBar(), "Factory max expanded");
    // The max button answers with a message only; Stage must not run past MaxStage().
    EXPECT_EQ(factory.Data()->Stage, factory.MaxStage());
}

TEST_F(FactoryAndExportWindowsInGameTest, OpeningsWithoutAHandlerLogAndStayClosed) {
    Boot({"export"});
    FactoryWindow& factory = *FactoryWindow::instance;
    factory.Open();
    EXPECT_TRUE(logs().Contains("Not working! Open Window with Factory Handler"));
    // A dock number without a factory. Nothing closes the window between the two calls, so the one
    // IsOpen check serves both.
    factory.Open(9);
    EXPECT_FALSE(factory.IsOpen());
}

TEST_F(FactoryAndExportWindowsInGameTest, TheExportWindowPricesGoodsAndSellsTheManager) {
    Boot({"export"}, {"2:1@export"});
    ExportWindow& w = *ExportWindow::instance;
    // Needs no argument, unlike the factory window, whose plain Open() is refused.
    w.Open();
    Step();
    ASSERT_TRUE(w.IsOpen());
    ExportHandler& exportStation = *w.Handler;
    // No factory yet: a unit of goods is worth one coin.
    ASSERT_EQ(exportStation.AmountToCoinMultiplierSim(), 1.0);
    // Valid because of the multiplier asserted above: at 1.0, a shipment of 40 goods is worth 40
    // coins, so both tiles must show the same text.
    EXPECT_EQ(Amount(w.cashPerShipmentElement), Amount(w.amountPerShipmentElement));
    EXPECT_EQ(w.cashPerShipmentElement->addAmountText->text, w.amountPerShipmentElement->addAmountText->text);
    EXPECT_EQ(w.shipmentTimeElement->titleText->text, "Delivery Time");

    // The champion has the level: the manager is for sale, then automated.
    ASSERT_FALSE(exportStation.Data().Managed());
    ASSERT_TRUE(w.automateButton->panelUnlockable->activeSelf());
    const size_t mark = audio().playLog().size();
    w.automateButton->unlockableButton->onClick.Invoke();
    EXPECT_TRUE(exportStation.Data().Managed());
    EXPECT_TRUE(w.automateButton->panelUnlocked->activeSelf());
    // The purchase takes effect at once but its clip is delayed: silent at 0.25 s, played by 0.25
    // + 0.1 = 0.35 s after the click.
    RunFor(0.25);
    EXPECT_FALSE(Played("Automated", mark));
    RunFor(0.1);
    EXPECT_TRUE(Played("Automated", mark));
}

} // namespace
} // namespace vellora
