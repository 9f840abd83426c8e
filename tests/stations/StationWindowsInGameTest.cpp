/*
 * Opens the delivery and carrier windows in the running game and checks that they show the station
 * behind them. Each test writes a save with a chosen number of coins, launches the game from it
 * and works on the window's public parts. The delivery test goes through real screen taps, the
 * carrier test calls the building's click directly.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "core/GameData.h"
#include "core/economy/GameBalancing.h"
#include "core/economy/LevelPurchase.h"
#include "engine/text/Text.h"
#include "production/carrier/CarrierHandler.h"
#include "production/delivery/DeliveryHandler.h"
#include "production/delivery/DeliveryModel.h"
#include "production/world/WorldObjects.h"
#include "stations/CarrierUI.h"
#include "stations/CarrierWindow.h"
#include "stations/DeliveryWindow.h"
#include "stations/DockSectionUI.h"
#include "stations/DockUI.h"
#include "stations/LevelButtonUI.h"
#include "stations/StationAutomateButtonUI.h"
#include "stations/StationLevelAreaUI.h"
#include "stations/StationPerformanceElementUI.h"
#include "stations/StationUpgradeButtonUI.h"
#include "support/BootedGameTest.h"
#include "support/PreparedSave.h"

namespace vellora {
namespace {

class StationWindowsInGameTest : public test::BootedGameTest {
protected:
    // The save has to be on disk before the launch that loads it. A failed assertion in here
    // leaves only this helper, not the test that called it.
    void Boot(double coins) {
        test::PreparedSave save;
        // Two ships and two stars: the berths show their badges.
        save.stars = 2;
        save.bought = {*test::PreparedSave::ParseStation("delivery:1:1", nullptr),
                       *test::PreparedSave::ParseStation("delivery:1:2", nullptr)};
        save.levels = {*test::PreparedSave::ParseLevel("delivery:1:1=4", nullptr)};
        save.coins = coins;
        std::string error;
        ASSERT_TRUE(save.Write(dataDir(), &error)) << error;
        Launch();
        ASSERT_TRUE(StepToWorld());
        RunFor(3.0); // the loading screen has faded out
    }
};

// The first berth's badge opens its window with every figure of the slot; a
// tap on the upgrade button buys the level.
TEST_F(StationWindowsInGameTest, TheBerthBadgeOpensTheDeliveryWindowAndItsUpgradeBuysALevel) {
    // The price of level 5, the next one for a first ship that the save puts at level 4.
    const double price = GameBalancing::GetDeliveryCost(1, 1, 1, 5);
    // Half a price is left after one purchase: with a price of 200 the player starts with 300 and
    // keeps 100.
    Boot(price * 1.5);
    DockSectionUI* berth = WorldObjects::instance->GetDockUI(1)->GetDockSection(1);
    const engine::Vec2 at = WorldToScreen(berth->levelButton->transform()->position());
    // Screen positions count from the bottom, so the height of 1920 is turned round to give the
    // distance from the top.
    std::printf("berth badge at %.0f,%.0f (from the top: %.0f)\n", at.x, at.y, 1920.0f - at.y);
    Tap(at);
    Step();
    DeliveryWindow& window = *DeliveryWindow::instance;
    ASSERT_TRUE(window.IsOpen());
    ASSERT_TRUE(window.Handler);
    EXPECT_EQ(window.Handler->Ord(), 1);
    EXPECT_EQ(window.levelArea->levelText->text, "LEVEL 4");
    // Only the fixed part of the text is compared, as the numbers around it depend on the
    // balancing.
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
    // Closing takes some frames; 32 of them are half a second.
    Step(32);
    EXPECT_FALSE(window.IsOpen());
}

// The carrier building opens the carrier window on its handler.
TEST_F(StationWindowsInGameTest, TheCarrierBuildingOpensTheCarrierWindow) {
    // Without coins no upgrade is affordable, which is why the cost is expected in red further
    // down.
    Boot(0);
    CarrierUI* carrier = WorldObjects::instance->GetCarrierUI(1);
    ASSERT_TRUE(carrier);
    carrier->OnBuildingClick();
    Step();
    CarrierWindow& window = *CarrierWindow::instance;
    ASSERT_TRUE(window.IsOpen());
    // Compares addresses: the window must work on the very handler of the building, or an upgrade
    // would reach another object.
    EXPECT_EQ(window.Handler.get(), carrier->Handler());
    EXPECT_EQ(window.titeText->text, "CARRIER");
    EXPECT_EQ(window.deliveryTimeElement->titleText->text, "Max Walking Time");
    EXPECT_EQ(window.upgradeButton->costText->color, engine::Color::red());
    EXPECT_TRUE(window.carrierLockIcon->activeSelf()); // the factory is still locked
}

} // namespace
} // namespace vellora
