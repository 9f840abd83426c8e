#include <gtest/gtest.h>

#include <string>

#include "core/GameData.h"
#include "core/economy/CurrencyManager.h"
#include "core/economy/GameBalancing.h"
#include "core/economy/LevelPurchase.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/text/TextMesh.h"
#include "production/carrier/CarrierHandler.h"
#include "production/delivery/DeliveryHandler.h"
#include "production/world/WorldCatalog.h"
#include "production/world/WorldObjects.h"
#include "stations/carrier/CarrierUI.h"
#include "stations/delivery/DeliveryWindow.h"
#include "stations/delivery/DockSectionUI.h"
#include "stations/delivery/DockUI.h"
#include "stations/factory/FactoryUI.h"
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

// What is not drawn neither answers a tap nor wears a badge: a new player's
// factories before they show, world 2's berths beyond the open mines.
TEST_F(StationBadgesInGameTest, AFactoryNotYetShownDoesNotAnswer) {
    Launch();
    ASSERT_TRUE(StepToWorld());
    for (int dock : {1, 2}) {
        FactoryUI* factory = WorldObjects::instance->GetFactoryUI(dock);
        ASSERT_TRUE(factory);
        ASSERT_TRUE(factory->building);
        EXPECT_FALSE(factory->building->activeSelf()) << dock;
        const auto* area = factory->GetComponent<engine::BoxCollider2D>();
        ASSERT_TRUE(area);
        EXPECT_FALSE(area->isActiveAndEnabled()) << dock;
    }
}

TEST_F(StationBadgesInGameTest, BerthsWithoutAnOpenSlotWearNoBadge) {
    test::PreparedSave save;
    save.world = 2;
    save.stars = 5;
    save.managed.push_back(*test::PreparedSave::ParseStation("delivery:1:1", nullptr));
    std::string error;
    ASSERT_TRUE(save.Write(dataDir(), &error)) << error;
    Launch();
    ASSERT_TRUE(StepToWorld());
    CurrencyManager::AddCoins(1e9); // every badge refreshes
    Step();
    DockUI* dock = WorldObjects::instance->GetDockUI(1);
    ASSERT_TRUE(dock);
    EXPECT_TRUE(dock->GetDockSection(1)->levelButton->isActive);
    const int slots = WorldCatalog::GetWorldConfig(2).AmountStationsPerDock.at(1);
    ASSERT_GT(slots, 2);
    for (int slot = 2; slot <= slots; ++slot) {
        const DockSectionUI* section = dock->GetDockSection(slot);
        const bool open = section->currentLockedState == DeliveryLockedState::unlocked ||
                          section->currentLockedState == DeliveryLockedState::unlockedLast;
        EXPECT_EQ(section->levelButton->isActive, open) << slot;
    }
}

} // namespace
} // namespace vellora
