#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>
#include <string>

#include "core/GameData.h"
#include "core/economy/GameBalancing.h"
#include "core/economy/LevelPurchase.h"
#include "engine/text/Text.h"
#include "production/carrier/CarrierHandler.h"
#include "production/delivery/DeliveryHandler.h"
#include "production/delivery/DeliveryModel.h"
#include "production/world/WorldObjects.h"
#include "champions/ChampionModel.h"
#include "production/locks/StarLockCatalog.h"
#include "stations/carrier/CarrierUI.h"
#include "stations/export/ExportWindow.h"
#include "stations/factory/FactoryWindow.h"
#include "stations/window/WindowSwitchHelper.h"
#include "ui/FlyingObjectAnimation.h"
#include "ui/PopUpInfoBarManager.h"
#include "ui/WindowManager.h"
#include "stations/delivery/DeliveryShipAddonCanvasAnimationUI.h"
#include "stations/carrier/CarrierWindow.h"
#include "stations/delivery/DeliveryWindow.h"
#include "stations/delivery/DockSectionUI.h"
#include "stations/delivery/DockUI.h"
#include "stations/parts/LevelButtonUI.h"
#include "stations/window/StationAutomateButtonUI.h"
#include "stations/window/StationLevelAreaUI.h"
#include "stations/window/StationPerformanceElementUI.h"
#include "stations/window/StationUpgradeButtonUI.h"
#include "stations/window/StationUpgradeFactorToggleUI.h"
#include "support/BootedGameTest.h"
#include "support/PreparedSave.h"

namespace vellora {
namespace {

using Station = test::PreparedSave::Station;

Station At(const char* text) { return *test::PreparedSave::ParseStation(text, nullptr); }

class StationWindowsInGameTest : public test::BootedGameTest {
protected:
    // Two ships and two stars (the berths show their badges), ship 1 at
    // level 4, and `more` on top.
    void Boot(double coins, const std::function<void(test::PreparedSave&)>& more = {}) {
        test::PreparedSave save;
        save.stars = 2;
        save.bought = {At("delivery:1:1"), At("delivery:1:2")};
        save.levels = {*test::PreparedSave::ParseLevel("delivery:1:1=4", nullptr)};
        save.coins = coins;
        if (more) more(save);
        std::string error;
        ASSERT_TRUE(save.Write(dataDir(), &error)) << error;
        Launch();
        ASSERT_TRUE(StepToWorld());
        RunFor(3.0); // the loading screen has faded out
        listener = Create("Listener");
        WindowManager::OnWindowOpenedEvent.Add(listener,
                                               [this](WindowBase* w) { events.push_back("open " + Name(w)); });
        WindowManager::OnWindowClosedEvent.Add(listener,
                                               [this](WindowBase* w) { events.push_back("close " + Name(w)); });
    }

    static std::string Name(WindowBase* w) {
        if (w == DeliveryWindow::instance.get())
            return "delivery " + std::to_string(DeliveryWindow::instance->Handler->Ord());
        if (w == CarrierWindow::instance.get()) return "carrier";
        if (w == FactoryWindow::instance.get()) return "factory";
        if (w == ExportWindow::instance.get()) return "export";
        return "other";
    }
    // The clips started since the last call whose name holds `part`.
    int Started(const std::string& part) {
        int n = 0;
        for (const auto& play : audio().playLog())
            if (play.clip.find(part) != std::string::npos) ++n;
        audio().ClearLog();
        return n;
    }
    std::string InfoBar() const { return PopUpInfoBarManager::instance->messageText->text; }

    engine::GameObject* listener = nullptr;
    std::vector<std::string> events;
};

// The arrows walk dock 1's cycle: slots up to the first locked one, the
// export station, the factory while unlocked, the carrier. The old window
// closes first, except from the export window forwards.
TEST_F(StationWindowsInGameTest, ArrowsWalkTheDockCycleInTheirCloseAndOpenOrder) {
    Boot(0, [](test::PreparedSave& save) { save.bought.push_back(At("delivery:1:3")); });
    ASSERT_GE(GameData::Docks().at(1).Deliveries.size(), 4u);
    EXPECT_EQ(WindowSwitchHelper::LastSlot(1), 4);

    // The export window opened first takes dock 1.
    WindowSwitchHelper::currentDock = 0;
    WindowSwitchHelper::ReportOpen(StationType::Export, 0, 0);
    EXPECT_EQ(WindowSwitchHelper::currentDock, 1);
    EXPECT_EQ(WindowSwitchHelper::CurrentType, (WindowSwitchHelper::SwitchType{StationType::Export, 1, 0}));

    DeliveryWindow::instance->Open(1, 3);
    events.clear();
    WindowSwitchHelper::NextClick(); // 3 -> the locked 4, the same window filled again
    WindowSwitchHelper::NextClick(); // 4 -> export
    WindowSwitchHelper::NextClick(); // export -> carrier: the factory is locked
    WindowSwitchHelper::NextClick(); // carrier -> delivery 1
    EXPECT_EQ(events, (std::vector<std::string>{"open delivery 4", "close delivery 4", "open export", "open carrier",
                                                "close export", "close carrier", "open delivery 1"}));
    events.clear();
    WindowSwitchHelper::PreviousClick(); // 1 -> carrier
    WindowSwitchHelper::PreviousClick(); // carrier -> export: the factory is locked
    WindowSwitchHelper::PreviousClick(); // export -> delivery 4
    EXPECT_EQ(events, (std::vector<std::string>{"close delivery 1", "open carrier", "close carrier", "open export",
                                                "close export", "open delivery 4"}));

    // With the factory unlocked it is visited between export and carrier.
    GameData::Factories().at(1).Stage = 1;
    WindowSwitchHelper::NextClick(); // 4 -> export
    events.clear();
    WindowSwitchHelper::NextClick();
    WindowSwitchHelper::NextClick();
    EXPECT_EQ(events, (std::vector<std::string>{"open factory", "close export", "close factory", "open carrier"}));
    EXPECT_EQ(WindowSwitchHelper::CurrentType.type, StationType::Carrier);
    CarrierWindow::instance->Close();

    // Never a slot without a record: beyond the last slot Next goes to the
    // export window; a remembered dock the world lacks gives way to dock 1.
    WindowSwitchHelper::CurrentType = WindowSwitchHelper::SwitchType{StationType::Delivery, 1, 7};
    events.clear();
    WindowSwitchHelper::NextClick();
    EXPECT_EQ(events, (std::vector<std::string>{"close delivery 4", "open export"}));
    WindowSwitchHelper::CurrentType = WindowSwitchHelper::SwitchType{StationType::Export, 9, 0};
    events.clear();
    WindowSwitchHelper::PreviousClick();
    EXPECT_EQ(events, (std::vector<std::string>{"close export", "open delivery 4"}));
}

// A locked slot offers only its unlock; the unlock plays its sound and turns
// the window into the unlocked one.
TEST_F(StationWindowsInGameTest, ALockedSlotShowsItsUnlockAndTheUnlockTurnsTheViewUnlocked) {
    Boot(1e9);
    DeliveryWindow& window = *DeliveryWindow::instance;
    window.Open(1, 3);
    ASSERT_TRUE(window.IsOpen());
    EXPECT_TRUE(window.lockedOverlay->activeSelf());
    EXPECT_EQ(window.upgradeButton->topText->text, "UNLOCK");
    EXPECT_FALSE(window.automateButton->gameObject()->activeSelf());
    EXPECT_FALSE(window.upgradeFactorToggle->gameObject()->activeSelf());
    Started("");
    window.upgradeButton->button->onClick.Invoke();
    EXPECT_TRUE(window.Handler->Data()->Unlocked);
    EXPECT_EQ(Started("StationUnlock"), 1);
    EXPECT_FALSE(window.lockedOverlay->activeSelf());
    EXPECT_EQ(window.upgradeButton->topText->text, "Upgrade +1");
    EXPECT_TRUE(window.automateButton->gameObject()->activeSelf());
    EXPECT_EQ(window.upgradeButton->button->onClick.listenerCount(), 1);
}

// Without a champion the manager is locked in white and asks for one; with
// one below the level in red; at the level it is for sale, and buying it
// plays Automated once, 0.3 s later.
TEST_F(StationWindowsInGameTest, AutomateButtonFollowsTheChampionAndAutomatedPlaysOnce) {
    Boot(1e9);
    DeliveryWindow& window = *DeliveryWindow::instance;
    window.Open(1, 2);
    StationAutomateButtonUI& automate = *window.automateButton;
    const int needed = window.Handler->Data()->ChampionLevelNeededForAutomation();
    EXPECT_EQ(automate.currentState, StationAutomateButtonUI::State::locked);
    EXPECT_EQ(automate.unlockDescription->text, "Auto requires Champion lv." + std::to_string(needed));
    EXPECT_EQ(automate.unlockDescription->color, engine::Color::white());
    automate.lockedButton->onClick.Invoke();
    EXPECT_EQ(InfoBar(), "Assign a Champion first");

    // A champion below the level needed.
    ChampionModel champion(1);
    champion.Level = std::max(1, needed - 1);
    GameData::Champions().emplace(champion.ID, champion);
    GameData::Docks().at(1).AssignedChampionID = champion.ID;
    if (needed > 1) {
        window.UpdateUI();
        EXPECT_EQ(automate.unlockDescription->color, engine::Color::red());
        automate.lockedButton->onClick.Invoke();
        RunFor(1.0);
        EXPECT_NE(InfoBar().find(std::to_string(needed)), std::string::npos);
    }

    GameData::Champions().at(champion.ID).Level = needed;
    window.UpdateUI();
    ASSERT_EQ(automate.currentState, StationAutomateButtonUI::State::unlockable);
    Started("");
    automate.unlockableButton->onClick.Invoke();
    EXPECT_TRUE(window.Handler->Data()->Managed());
    EXPECT_EQ(automate.currentState, StationAutomateButtonUI::State::unlocked);
    Step(16); // 0.25 s
    EXPECT_EQ(Started("Automated"), 0);
    RunFor(0.25);
    window.UpdateUI();
    RunFor(1.0);
    EXPECT_EQ(Started("Automated"), 1);
    automate.unlockedButton->onClick.Invoke();
    RunFor(1.0);
    EXPECT_EQ(InfoBar(), "Already automated");
}

// A reward of five gems flies five icons to the title bar, 0.15 s apart.
TEST_F(StationWindowsInGameTest, AMilestoneRewardFliesItsIconsOneAfterTheOther) {
    Boot(0);
    DeliveryWindow& window = *DeliveryWindow::instance;
    window.Open(1, 1);
    auto flying = [] {
        return static_cast<int>(
            WorldObjects::instance->backgroundAnimationsPanel->GetComponentsInChildren<FlyingObjectAnimation>(true)
                .size());
    };
    const int before = flying();
    window.levelArea->currentLevelUpReward = StationLevelAreaUI::LevelUpReward{"Gems", 5, nullptr, {}, true};
    window.TriggerLevelUpRewardAnimation();
    EXPECT_EQ(flying() - before, 1);
    Step(9); // 0.14 s
    EXPECT_EQ(flying() - before, 1);
    Step(1);
    EXPECT_EQ(flying() - before, 2);
    window.levelArea->currentLevelUpReward = StationLevelAreaUI::LevelUpReward{"Badges", 5, nullptr, {}, true};
    const int now = flying();
    window.TriggerLevelUpRewardAnimation();
    EXPECT_EQ(flying(), now);
}

// The level before a look-raising milestone plays one add-on overlay.
TEST_F(StationWindowsInGameTest, ALookRaisingLevelUpPresentsTheAddOn) {
    Boot(0);
    DeliveryWindow& window = *DeliveryWindow::instance;
    window.Open(1, 1);
    int level = 1;
    while (level < 500 && !GameBalancing::GetDeliveryLevelBoost(1, 1, 1, level).NextStepRaisesVisual) ++level;
    ASSERT_LT(level, 500);
    window.Handler->Data()->Level = level;
    EXPECT_TRUE(window.HasVisualImprovement());
    window.TriggerAddonAnimation();
    ASSERT_FALSE(window.addonAnimation.empty());
    EXPECT_TRUE(window.addonAnimation[0]->IsRunning);
    EXPECT_TRUE(window.addonAnimation[0]->visual->activeSelf());
    EXPECT_FALSE(window.addonAnimation[1]->IsRunning);
    RunFor(2.5);
    EXPECT_FALSE(window.addonAnimation[0]->IsRunning);
}

// The first berth's badge opens its window with every figure of the slot; a
// tap on the upgrade button buys the level.
TEST_F(StationWindowsInGameTest, TheBerthBadgeOpensTheDeliveryWindowAndItsUpgradeBuysALevel) {
    const double price = GameBalancing::GetDeliveryCost(1, 1, 1, 5);
    Boot(price * 1.5);
    DockSectionUI* berth = WorldObjects::instance->GetDockUI(1)->GetDockSection(1);
    const engine::Vec2 at = WorldToScreen(berth->levelButton->transform()->position());
    std::printf("berth badge at %.0f,%.0f (from the top: %.0f)\n", at.x, at.y, 1920.0f - at.y);
    Tap(at);
    Step();
    DeliveryWindow& window = *DeliveryWindow::instance;
    ASSERT_TRUE(window.IsOpen());
    ASSERT_TRUE(window.Handler);
    EXPECT_EQ(window.Handler->Ord(), 1);
    EXPECT_EQ(window.levelArea->levelText->text, "LEVEL 4");
    EXPECT_NE(window.levelArea->boostText->text.find(" boost at level "), std::string::npos);
    EXPECT_EQ(window.upgradeButton->topText->text, "Upgrade +1");
    EXPECT_EQ(window.amountPerSecElement->titleText->text, "Amount / s");
    EXPECT_EQ(window.champBoostElement->titleText->text, "Champ Boost");
    EXPECT_TRUE(window.automateButton->gameObject()->activeInHierarchy());
    EXPECT_TRUE(window.championCard);
    EXPECT_FALSE(window.lockedOverlay->activeSelf());

    Tap(CentreOf(window.upgradeButton->gameObject()));
    Step(2);
    EXPECT_EQ(window.Handler->Data()->Level, 5);
    EXPECT_NEAR(GameData::Coins(), price * 0.5, 1e-6);
    EXPECT_EQ(window.levelArea->levelText->text, "LEVEL 5");

    // The tap on the world above closes it.
    window.Close();
    Step(32);
    EXPECT_FALSE(window.IsOpen());
}

// The carrier building opens the carrier window on its handler.
TEST_F(StationWindowsInGameTest, TheCarrierBuildingOpensTheCarrierWindow) {
    Boot(0);
    CarrierUI* carrier = WorldObjects::instance->GetCarrierUI(1);
    ASSERT_TRUE(carrier);
    carrier->OnBuildingClick();
    Step();
    CarrierWindow& window = *CarrierWindow::instance;
    ASSERT_TRUE(window.IsOpen());
    EXPECT_EQ(window.Handler.get(), carrier->Handler());
    EXPECT_EQ(window.titeText->text, "CARRIER");
    EXPECT_EQ(window.deliveryTimeElement->titleText->text, "Max Walking Time");
    EXPECT_EQ(window.upgradeButton->costText->color, engine::Color::red());
    EXPECT_TRUE(window.carrierLockIcon->activeSelf()); // the factory is still locked
    window.CarrierIconClick();
    EXPECT_EQ(InfoBar(), "Carrier unlocks with the factory");
    window.Close();
    GameData::Factories().at(1).Stage = 1;
    window.Open(1);
    EXPECT_FALSE(window.carrierLockIcon->activeSelf());
    RunFor(3.0);
    window.CarrierIconClick();
    EXPECT_EQ(InfoBar(), "All Characters carry the same amount");

    // The dock number shows from the second dock's stars on, or in a later world.
    const int stars = StarLockCatalog::StarsNeededForStation(StationType::Carrier, 1, 2);
    EXPECT_EQ(CarrierWindow::Title(1, stars - 1, 1), "CARRIER");
    EXPECT_EQ(CarrierWindow::Title(1, stars, 1), "CARRIER 1");
    EXPECT_EQ(CarrierWindow::Title(2, 0, 3), "CARRIER 3");
}

// Windows opened without their station only log.
TEST_F(StationWindowsInGameTest, WindowsWithoutAStationStayClosed) {
    Boot(0);
    DeliveryWindow::instance->Open();
    CarrierWindow::instance->Open();
    DeliveryWindow::instance->Open(9, 1);
    CarrierWindow::instance->Open(9);
    EXPECT_FALSE(DeliveryWindow::instance->IsOpen());
    EXPECT_FALSE(CarrierWindow::instance->IsOpen());
    EXPECT_TRUE(logs().Contains("Not working! Open Window with Delivery Ship Handler"));
    EXPECT_TRUE(logs().Contains("Not working! Open Window with Carrier Handler"));
}

} // namespace
} // namespace vellora
