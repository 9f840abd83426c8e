/*
 * Checks the catalogs for docks and delivery slots, and the values a slot computes from them. The
 * catalog tests ask for configured rows first and confirm that nothing was logged, then ask for
 * gaps and compare the fallback together with its message. The model tests change the data of a
 * world directly and read cycle time, output, automation and the next slot on sale. Those values
 * also depend on shared state such as the daylight, the delivery count, owned champions and active
 * boosts, so each expectation holds only after the lines before it.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "core/GameData.h"
#include "engine/LogLevel.h"
#include "presentation/daylight/DaylightManager.h"
#include "production/boosts/BoostCatalog.h"
#include "production/boosts/BoostManager.h"
#include "production/delivery/DeliveryCatalog.h"
#include "production/world/DockCatalog.h"
#include "support/GameStateTest.h"

namespace vellora {
namespace {

using P = DeliveryProducerType;
using engine::LogLevel;

class DeliveryCatalogTest : public test::GameStateTest {
protected:
    // Returns the stored record itself, so tests can change it in place. at() throws for a world,
    // dock or slot that does not exist.
    DeliveryModel& Slot(int world, int dock, int ord) {
        return data().Worlds.at(world).Docks.at(dock).Deliveries.at(ord);
    }

    void OwnChampion(int id, int level, float economy) {
        ChampionModel c(id, level, 1, 0);
        c.EconomyFactor = economy;
        // A second call with the same id replaces the champion, which lets a test raise its level.
        // emplace would keep the old record.
        data().Inventory.Champions.insert_or_assign(id, c);
    }
};

TEST_F(DeliveryCatalogTest, DockLooksAndTheirFallbacks) {
    EXPECT_EQ(DockCatalog::GetDockPrefab(3, 2), "DockPrefab_w3_2");
    EXPECT_FLOAT_EQ(DockCatalog::GetVerticalDockDistance(2, 3), -2.9f);
    EXPECT_EQ(DockCatalog::GetDockSectionOrientation(3, 1, 1), Orientation::L);
    EXPECT_EQ(DockCatalog::GetDockSectionOrientation(3, 3, 2), Orientation::R);
    EXPECT_EQ(DockCatalog::GetDockSectionOrientation(1, 1, 2), Orientation::L);
    // Has to stand before the unconfigured lookups, as those write to the same log.
    EXPECT_TRUE(logs().Lines().empty());

    const std::array<std::string, 4> wood1 = {"dock1_way_start", "dock1_way_long", "dock1_way_1", "dock1_way_end"};
    EXPECT_EQ(DockCatalog::GetDockSpritesForWorld(1, 2), wood1);
    EXPECT_EQ(DockCatalog::GetDockSpritesForWorld(3, 2), wood1);
    EXPECT_EQ(DockCatalog::GetDockSpritesForWorld(2, 1), (std::array<std::string, 4>{}));
    EXPECT_EQ(DockCatalog::GetDockSpritesForWorld(5, 1), wood1); // no row
    EXPECT_EQ(DockCatalog::GetDockSpritesByType(static_cast<DockCatalog::DockType>(9)), wood1);

    // Ship 7 has no row, yet the answer R equals the configured one for ship 2, so only the log
    // tells the two apart.
    EXPECT_EQ(DockCatalog::GetDockSectionOrientation(3, 3, 7), Orientation::R);
    EXPECT_TRUE(logs().Contains("Docksection orientation not configured for world 3 dock 3 shipOrd 7"));
    EXPECT_FLOAT_EQ(DockCatalog::GetVerticalDockDistance(4, 1), -2.17f);
    EXPECT_EQ(logs().Count("[DockCatalog] Vertical dock distance not configured for world 4 and dockOrd 1. "
                           "Returning Fallback.",
                           LogLevel::Warning),
              1);
    EXPECT_EQ(DockCatalog::GetDockPrefab(1, 3), "DockPrefab_w1");
    EXPECT_EQ(logs().Count("[DockCatalog] Dockprefab not configured for world 1. Returning fallback.",
                           LogLevel::Warning),
              1);
}

TEST_F(DeliveryCatalogTest, KindsTemplatesAndAddOns) {
    EXPECT_EQ(DeliveryCatalog::GetDeliveryTypePerWorld(3, 2), DeliveryType::Ship);
    EXPECT_EQ(DeliveryCatalog::GetDeliveryTypePerWorld(3, 3), DeliveryType::Pump);
    EXPECT_EQ(DeliveryCatalog::GetDeliveryTypePerWorld(2, 1), DeliveryType::Mine);

    // The slot picks the template as much as the dock does: in world 1 dock 1, slot 1 is a log and
    // slot 4 a ship.
    const struct {
        int world, dock, slot;
        const char* name;
    } templates[] = {
        {1, 1, 1, "DeliveryLogPrefab_1"},
        {1, 1, 4, "DeliveryShipPrefab_8"},
        {1, 2, 7, "DeliveryShipPrefab_1"},
        {2, 2, 8, "Mine_1_c"},
        {2, 3, 1, "Mine_1_b"},
        {3, 1, 6, "Pump_1"},
        {3, 3, 2, "Pump_2"},
        {3, 2, 2, "DeliveryShipPrefab_5"}, // the ship dock among pumps
    };
    for (const auto& t : templates)
        EXPECT_EQ(DeliveryCatalog::GetDeliveryStationPrefabName(t.world, t.dock, t.slot), t.name)
            << t.world << "/" << t.dock << "/" << t.slot;
    // Slot 0 quietly yields the log template, with no message, unlike slot 7 of world 3 dock 1
    // below, which is reported.
    EXPECT_EQ(DeliveryCatalog::GetDeliveryStationPrefabName({1, 1, 0}), "DeliveryLogPrefab_1"); // Undefined
    EXPECT_EQ(DeliveryCatalog::GetDeliveryProducerType({1, 1, 4}), P::ShipI);
    EXPECT_TRUE(logs().Lines().empty());

    EXPECT_EQ(DeliveryCatalog::GetDeliveryStationPrefabName(3, 1, 7), "");
    EXPECT_TRUE(logs().Contains("Delivery Station not defined for world:3 dock:1 shipord:7"));
    // Ship is also a regular kind, so the error entry is what shows that world 1 dock 3 has no
    // row.
    EXPECT_EQ(DeliveryCatalog::GetDeliveryTypePerWorld(1, 3), DeliveryType::Ship);
    EXPECT_EQ(logs().Count("Delivery type for world 1 not defined. returning Fallback DeliveryShip", LogLevel::Error),
              1);

    EXPECT_EQ(DeliveryCatalog::GetDeliveryShipAddon(P::ShipA, 1), "water_carnister_iso");
    EXPECT_EQ(DeliveryCatalog::GetDeliveryShipAddon(P::ShipB, 1), "lifebuoy");
    EXPECT_EQ(DeliveryCatalog::GetDeliveryShipAddon(P::ShipB, 5), "motor2_iso");
    EXPECT_EQ(DeliveryCatalog::GetDeliveryShipAddon(P::ShipA, 20), "Speed_Motor3_Iso");
    EXPECT_EQ(DeliveryCatalog::GetDeliveryShipAddon(P::ShipC, -3), "log_sail_active");
    // This overload finds the producer from world, dock and slot first, then looks up the add-on,
    // and so agrees with the direct ShipA call above.
    EXPECT_EQ(DeliveryCatalog::GetDeliveryShipAddon(1, 1, 1, 1), "water_carnister_iso"); // ShipA
    EXPECT_FLOAT_EQ(DeliveryCatalog::UnloadTime, 1.5f);
}

TEST_F(DeliveryCatalogTest, Wordings) {
    // The four flags act in order as: append the number, use the singular, write in capitals,
    // write in lower case. The 3 in SHIP 3 is the slot, not the dock, and with no flag set the
    // result is the plural Mines.
    EXPECT_EQ(DeliveryCatalog::GetDeliveryTypeName(1, 1, 3, true, true, true, false), "SHIP 3");
    EXPECT_EQ(DeliveryCatalog::GetDeliveryTypeName(2, 1, 2, false, false, false, false), "Mines");
    EXPECT_EQ(DeliveryCatalog::GetDeliveryTypeName(3, 3, 1, false, true, false, true), "pump");
    EXPECT_EQ(DeliveryCatalog::GetDeliveryTypeLocationWording(2, 2, true, false, false, true), "beach 2");
    EXPECT_EQ(DeliveryCatalog::GetDeliveryTypeLocationWording(1, 2, false, true, false, false), "Dock");
    EXPECT_EQ(DeliveryCatalog::GetDeliveryTypeLocationWording(3, 1, false, true, true, true), "BEACH"); // caps wins
}

TEST_F(DeliveryCatalogTest, CycleOfASlotDoublesAtNightAndTakesFourSecondsBeforeTheFirstDelivery) {
    DeliveryModel& shipA = Slot(1, 1, 1);
    EXPECT_EQ(shipA.Type(), P::ShipA);
    // No delivery has been made yet, so the short 4 s cycle applies in place of ShipA's usual 8 s.
    EXPECT_FLOAT_EQ(shipA.TotalTime(), 4.0f);
    DaylightManager::CurrentDaylight = DaylightManager::DaylightMode::Night;
    EXPECT_FLOAT_EQ(shipA.TotalTime(), 8.0f);
    data().Statistics.DeliveriesCount = 1;
    // The first delivery ends the short cycle: 8 s doubled by night is 16. Dusk below brings it
    // back to 8, so only night slows the slot.
    EXPECT_FLOAT_EQ(shipA.TotalTime(), 16.0f);
    DaylightManager::CurrentDaylight = DaylightManager::DaylightMode::Dusk;
    EXPECT_FLOAT_EQ(shipA.TotalTime(), 8.0f);
    EXPECT_FLOAT_EQ(Slot(1, 1, 4).TotalTime(), 16.0f); // ShipI
}

TEST_F(DeliveryCatalogTest, ChampionBoostsTheOutputButAutomatesOnlyWithABoughtManagerAndEnoughLevel) {
    // The current world is set to the slot's own world before its output is read.
    GameData::SetCurrentWorldID(2);
    DeliveryModel& slot = Slot(2, 2, 1); // automation at (2 + 2) * 10 - 30 = 10
    const double raw = slot.OutputRaw();
    EXPECT_GT(raw, 0.0);
    EXPECT_DOUBLE_EQ(slot.OutputBoosted(), raw);
    EXPECT_EQ(slot.ChampionLevelNeededForAutomation(), 10);

    OwnChampion(5, 9, 2.0f);
    // The champion is assigned to the dock, and the slot reads its id and level from there.
    data().Worlds.at(2).Docks.at(2).AssignedChampionID = 5;
    EXPECT_EQ(slot.AssignedChampionID(), 5);
    EXPECT_EQ(slot.AssignedChampionLevel(), 9);
    // Level 9 times factor 2.0 gives 18. The boost applies although no manager has been bought and
    // the level is too low to automate.
    EXPECT_DOUBLE_EQ(slot.OutputBoosted(), raw * 18.0);
    EXPECT_FALSE(slot.ChampionSuitableForAutomation());
    slot.AutoPurchased = true;
    EXPECT_FALSE(slot.Managed()); // champion below the automation level
    OwnChampion(5, 10, 2.0f);
    // Level 10 just meets the requirement, so the limit itself counts as enough.
    EXPECT_TRUE(slot.Managed());
    slot.AutoPurchased = false;
    EXPECT_FALSE(slot.Managed()); // champion without a bought manager

    BoostManager::UseBottleneckBoost(BoostCatalog::ID::BottleneckDeliveries);
    // Level 10 times 2.0 gives 20, and the bottleneck boost multiplies that by another 10.
    EXPECT_DOUBLE_EQ(slot.OutputBoosted(), raw * 20.0 * 10.0);

    // An assigned id without an owned champion counts as level 0, which is below the 10 needed.
    data().Worlds.at(2).Docks.at(2).AssignedChampionID = 77; // not owned
    EXPECT_EQ(slot.AssignedChampionLevel(), 0);
    EXPECT_FALSE(slot.ChampionSuitableForAutomation());
}

TEST_F(DeliveryCatalogTest, NextSlotToBuyAndTheDocksCounts) {
    DockModel& dock = data().Worlds.at(1).Docks.at(1);
    EXPECT_EQ(dock.AmountUnlockedShips(), 1);
    EXPECT_FALSE(Slot(1, 1, 1).IsNextUnlockable()); // bought
    // Only the slot right after the bought ones is on offer, so buying slot 2 moves the offer on
    // to slot 3.
    EXPECT_TRUE(Slot(1, 1, 2).IsNextUnlockable());
    EXPECT_FALSE(Slot(1, 1, 3).IsNextUnlockable());
    Slot(1, 1, 2).Unlocked = true;
    EXPECT_TRUE(Slot(1, 1, 3).IsNextUnlockable());
    EXPECT_EQ(dock.AmountUnlockedShips(), 2);

    // A dock with nothing bought offers slot 1 only.
    EXPECT_TRUE(Slot(1, 2, 1).IsNextUnlockable());
    EXPECT_FALSE(Slot(1, 2, 2).IsNextUnlockable());
    // With no slot bought there is nothing to automate, so the needed level is 0.
    EXPECT_EQ(data().Worlds.at(1).Docks.at(2).ChampionLevelNeededToAutomateAll(), 0);

    DockModel& world3 = data().Worlds.at(3).Docks.at(3);
    world3.Deliveries.at(2).Unlocked = true;
    // One bought slot is enough to set the requirement: (3 + 3) * 10 - 30 = 30 for world 3 dock 3.
    EXPECT_EQ(world3.ChampionLevelNeededToAutomateAll(), 30);
    EXPECT_EQ(world3.StationCoins, 0.0);
    EXPECT_EQ(world3.AssignedChampionID, 0);
    // In world 2, dock 1 starts with its first slot bought, while dock 2 starts with it locked.
    EXPECT_TRUE(data().Worlds.at(2).Docks.at(1).Deliveries.at(1).Unlocked);
    EXPECT_FALSE(data().Worlds.at(2).Docks.at(2).Deliveries.at(1).Unlocked);
}

} // namespace
} // namespace vellora
