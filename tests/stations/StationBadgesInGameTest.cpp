#include <gtest/gtest.h>

#include <string>

#include "core/GameData.h"
#include "core/economy/GameBalancing.h"
#include "core/economy/LevelPurchase.h"
#include "engine/text/TextMesh.h"
#include "production/carrier/CarrierHandler.h"
#include "production/delivery/DeliveryHandler.h"
#include "production/world/WorldObjects.h"
#include "stations/CarrierUI.h"
#include "stations/DeliveryWindow.h"
#include "stations/DockSectionUI.h"
#include "stations/DockUI.h"
#include "support/BootedGameTest.h"
#include "support/PreparedSave.h"
#include "ui/PopUpInfoBarManager.h"

namespace vellora {
namespace {

class StationBadgesInGameTest : public test::BootedGameTest {};

// A player back on the first island with two ships bought, the first at
// level 4, the carrier at 9, and coins for a level of the second ship.
TEST_F(StationBadgesInGameTest, BadgesShowTheLevelsAndTheArrowWhereALevelCanBeBought) {
    test::PreparedSave save;
    save.stars = 2;
    for (const char* slot : {"delivery:1:1", "delivery:1:2"})
        save.bought.push_back(*test::PreparedSave::ParseStation(slot, nullptr));
    save.levels = {*test::PreparedSave::ParseLevel("delivery:1:1=4", nullptr),
                   *test::PreparedSave::ParseLevel("carrier:1=9", nullptr)};
    // Coins for exactly one level of ship 2.
    const double price =
        LevelPurchase::NextXCost(1, 1, [](int level) { return GameBalancing::GetDeliveryCost(1, 1, 2, level); });
    save.coins = price;
    std::string error;
    ASSERT_TRUE(save.Write(dataDir(), &error)) << error;
    EXPECT_FALSE(test::PreparedSave::ParseLevel("carrier:1=0", &error));
    EXPECT_FALSE(test::PreparedSave::ParseLevel("carrier:1", &error));

    Launch();
    ASSERT_TRUE(StepToWorld());
    DockUI* dock = WorldObjects::instance->GetDockUI(1);
    ASSERT_TRUE(dock);
    DockSectionUI* first = dock->GetDockSection(1);
    DockSectionUI* second = dock->GetDockSection(2);
    EXPECT_EQ(GameData::Coins(), price);
    EXPECT_EQ(first->levelButton->levelText->text, "4");
    EXPECT_EQ(second->levelButton->levelText->text, "1");
    EXPECT_EQ(WorldObjects::instance->GetCarrierUI(1)->levelButton->levelText->text, "9");
    EXPECT_TRUE(second->levelButton->upgradeArrowSmall->activeSelf());
    EXPECT_FALSE(second->levelButton->upgradeArrowLarge->activeSelf());
    EXPECT_FALSE(first->levelButton->upgradeArrowSmall->activeSelf()); // level 4 costs more
    EXPECT_FALSE(first->levelButton->upgradeArrowLarge->activeSelf());

    // A tap on the second ship's badge opens the ship's window.
    ASSERT_TRUE(DeliveryWindow::instance);
    EXPECT_FALSE(DeliveryWindow::instance->IsOpen());
    RunFor(3.0); // the loading screen has faded out
    Tap(WorldToScreen(second->levelButton->transform()->position()));
    Step();
    EXPECT_TRUE(DeliveryWindow::instance->IsOpen());
}

} // namespace
} // namespace vellora
