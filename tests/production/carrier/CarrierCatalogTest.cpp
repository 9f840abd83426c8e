/*
 * Checks the lookup tables and formulas behind the carriers: how a building looks, how a leg
 * travels, when a carrier runs by itself, how long a trip lasts and when a dock serves an export
 * order. The catalog tests compare both the returned value and the logged errors, because a
 * fallback can look like a regular answer. The model tests change shared GameData records through
 * the fixture and read the computed values straight away, with no frames run in between. Steps
 * within a test build on each other, so their order matters.
 */
#include <gtest/gtest.h>

#include "champions/ChampionModel.h"
#include "core/GameData.h"
#include "engine/LogLevel.h"
#include "presentation/daylight/DaylightManager.h"
#include "production/carrier/CarrierCatalog.h"
#include "production/carrier/CarrierModel.h"
#include "support/GameStateTest.h"

namespace vellora {
namespace {

using engine::LogLevel;
using V = CarrierVariant;

class CarrierCatalogTest : public test::GameStateTest {
protected:
    CarrierModel& Carrier(int dock) { return GameData::Carriers().at(dock); }
    DockModel& Dock(int dock) { return GameData::Docks().at(dock); }
    // Writes the flag of every ship at the dock, so it locks as well as unlocks: 0 closes them
    // all, 3 leaves open just those numbered up to 3.
    void UnlockShips(int dock, int count) {
        for (auto& [ord, ship] : Dock(dock).Deliveries) ship.Unlocked = ord <= count;
    }
};

TEST_F(CarrierCatalogTest, BuildingLooksAreCappedFromAboveOnly) {
    // The sprite's last number is the level plus one, after capping: world 2 at level 7 is held at
    // 4 and shows _5, world 4 at level 9 is held at 0 and shows _1. A negative level is not raised
    // to 0, so world 3 at -2 gets the generic 1_1 look and not 3_1.
    const struct {
        int world, dock, level;
        const char* sprite;
        float scale;
    } rows[] = {
        {1, 1, 0, "CarrierBuilding_1_1", 1.0f},  {3, 1, 2, "CarrierBuilding_3_3", 2.0f},
        {3, 2, 3, "CarrierBuilding_3_4", 1.5f},  {2, 3, 7, "CarrierBuilding_2_5", 1.0f}, // capped at 4
        {4, 1, 0, "CarrierBuilding_4_1", 2.0f},  {4, 2, 9, "CarrierBuilding_4_1", 2.0f}, // world 4: highest is 0
        {1, 1, -1, "CarrierBuilding_1_1", 1.0f},                                         // no row: the generic look
        {3, 3, -2, "CarrierBuilding_1_1", 1.0f}, {5, 1, 0, "CarrierBuilding_1_1", 1.0f},
    };
    for (const auto& r : rows)
        EXPECT_EQ(CarrierCatalog::GetCarrierBuilding(r.world, r.dock, r.level),
                  (CarrierCatalog::BuildingLook{r.sprite, r.scale}))
            << r.world << r.dock << r.level;
}

TEST_F(CarrierCatalogTest, LegsFacingsAndTemplates) {
    EXPECT_EQ(CarrierCatalog::GetCarrierType(1, 2, V::Export), CarrierType::Character);
    EXPECT_EQ(CarrierCatalog::GetCarrierType(2, 3, V::Delivery), CarrierType::Character);
    EXPECT_EQ(CarrierCatalog::GetCarrierType(2, 1, V::Factory), CarrierType::Ship);
    EXPECT_EQ(CarrierCatalog::GetCarrierType(2, 2, V::Export), CarrierType::Ship);
    EXPECT_EQ(CarrierCatalog::GetCarrierType(3, 3, V::Factory), CarrierType::Character);
    EXPECT_EQ(CarrierCatalog::GetCarrierPrefabName(2, 1, V::Export), "DeliveryLogPrefab_1");
    EXPECT_EQ(CarrierCatalog::GetCarrierBuildingPrefabName(4, 3), "CarrierBuildingPrefab_4");
    EXPECT_EQ(CarrierCatalog::GetCarrierOrientation(1, 1), Orientation::L);
    EXPECT_EQ(CarrierCatalog::GetCarrierOrientation(2, 1), Orientation::R);
    EXPECT_EQ(CarrierCatalog::GetCarrierOrientation(3, 1), Orientation::L);
    EXPECT_EQ(logs().Count("", LogLevel::Error), 0); // the desktop self-check found every row

    // These unconfigured lookups have to follow the zero-error check above, since each of them
    // logs an error.
    EXPECT_EQ(CarrierCatalog::GetCarrierType(4, 1, V::Export), CarrierType::Character);
    EXPECT_EQ(CarrierCatalog::GetCarrierPrefabName(1, 3, V::Factory), "DeliveryLogPrefab_1");
    EXPECT_EQ(CarrierCatalog::GetCarrierOrientation(4, 1), Orientation::L);
    EXPECT_EQ(CarrierCatalog::GetCarrierBuildingPrefabName(5, 1), "CarrierBuildingPrefab_1");
    // Character is also a regular answer, so only the log line proves that the fallback was taken.
    EXPECT_EQ(logs().Count("Carrier Type not defined for world 4 dock 1 variant Export returning 'Character'.",
                           LogLevel::Error),
              1);
    EXPECT_EQ(logs().Count("Carrier Prefab not configured for world 1 dock 3 variant Factory", LogLevel::Error), 1);
    EXPECT_EQ(logs().Count("Carrier building orientation not configured. Returning Fallback.", LogLevel::Error), 1);
    EXPECT_EQ(logs().Count("Carrier building prefab name not configured. Returning Fallback.", LogLevel::Error), 1);
}

TEST_F(CarrierCatalogTest, ManagedNeedsTheManagerAndAChampionOfTheAutomationLevel) {
    CarrierModel& carrier = Carrier(2); // world 1 dock 2: level 1 suffices
    EXPECT_EQ(carrier.ChampionLevelNeededForAutomation(), 1);
    carrier.AutoPurchased = true;
    EXPECT_FALSE(carrier.Managed()); // no champion counts as level 0

    ChampionModel champion(3, 1, 1, 0);
    champion.EconomyFactor = 2.0f;
    GameData::Champions().emplace(3, champion);
    carrier.AssignedChampionID = 3;
    EXPECT_EQ(carrier.AssignedChampionLevel(), 1);
    EXPECT_TRUE(carrier.Managed());
    EXPECT_EQ(carrier.OutputBoosted(), carrier.OutputRaw() * 2.0);

    carrier.AutoPurchased = false;
    EXPECT_FALSE(carrier.Managed());
    carrier.AutoPurchased = true;
    // AssignedChampionID still holds 3 after this, so the carrier has to cope with an id that
    // finds no champion: it is unmanaged and its output drops back to the raw amount.
    GameData::Champions().erase(3); // the champion is gone
    EXPECT_FALSE(carrier.Managed());
    EXPECT_EQ(carrier.OutputBoosted(), carrier.OutputRaw());
}

TEST_F(CarrierCatalogTest, UnlockedByTotalStars) {
    EXPECT_TRUE(Carrier(1).Unlocked());
    EXPECT_FALSE(Carrier(2).Unlocked()); // world 1 dock 2 needs 3 stars
    // The stars are put into world 2, yet they open a dock of world 1.
    data().Worlds.at(2).ProgressStars = 3;
    EXPECT_TRUE(Carrier(2).Unlocked());
}

TEST_F(CarrierCatalogTest, TripTimesFollowTheUnlockedShipsAndTheNight) {
    CarrierModel& carrier = Carrier(1);
    UnlockShips(1, 0);
    EXPECT_EQ(carrier.TotalDockTimeRaw(), 2.0f);
    UnlockShips(1, 3);
    // Three ships at 4 s each plus a fixed 2 s: 3 * 4 + 2 = 14. With no ship open, only the fixed
    // 2 s are left.
    EXPECT_EQ(carrier.TotalDockTimeRaw(), 14.0f);
    EXPECT_EQ(carrier.TotalDockTime(), 14.0f);
    EXPECT_EQ(carrier.TotalFactoryTime(), 12.0f);
    DaylightManager::CurrentDaylight = DaylightManager::DaylightMode::Night;
    // Night doubles 14 to 28 and 12 to 24, while the Raw getters keep the undoubled time.
    EXPECT_EQ(carrier.TotalDockTime(), 28.0f);
    EXPECT_EQ(carrier.TotalDockTimeRaw(), 14.0f);
    EXPECT_EQ(carrier.TotalExportTime(), 24.0f);
    EXPECT_EQ(carrier.TotalExportTimeRaw(), 12.0f);
}

TEST_F(CarrierCatalogTest, RealDockTimeCountsTheShipsVisitedBeforeTheCapacityIsUsed) {
    CarrierModel& carrier = Carrier(1);
    UnlockShips(1, 3);
    // Empty piles: each ship's next cycle counts, and a level-1 carrier
    // outlasts them all.
    EXPECT_EQ(carrier.CurrentRealDockTime(), 14.0f);
    // A pile alone above the capacity still counts its ship, then the trip is full.
    Dock(1).Deliveries.at(1).StationCoins = carrier.OutputBoosted() * 2.0;
    // Ship 1 alone fills the carrier, so ships 2 and 3 are not counted: 1 * 4 + 2 = 6.
    EXPECT_EQ(carrier.CurrentRealDockTime(), 6.0f);
    Dock(1).Deliveries.at(1).StationCoins = 0.0;
    Dock(1).Deliveries.at(2).StationCoinsBuffer = carrier.OutputBoosted() * 2.0; // the larger of pile and copy
    // Ship 1 is empty again but still counted on the way, and ship 2 fills the carrier: 2 * 4 + 2
    // = 10.
    EXPECT_EQ(carrier.CurrentRealDockTime(), 10.0f);
    // No capacity: no ship.
    carrier.Level = 0;
    EXPECT_EQ(carrier.OutputBoosted(), 0.0);
    // Ship 2's buffer still holds goods, but with an output of 0 not even the first ship is
    // counted and the fixed 2 s remain.
    EXPECT_EQ(carrier.CurrentRealDockTime(), 2.0f);
}

TEST_F(CarrierCatalogTest, ServeOrderWhileTheActiveOrderStillWantsTheDock) {
    ExportOrderModel& order = GameData::ExportOrder();
    data().Statistics.MaxWorldStartReport = 1;
    order.InProgress = true;
    // Both maps are keyed by dock number, and what is left is the target minus the amount at the
    // station, here 100 - 0.
    order.OrderTarget = {{2, 100.0}};
    order.AmountAtStation = {{2, 0.0}};
    EXPECT_FALSE(Carrier(1).ServeOrder()); // not among the targets
    EXPECT_TRUE(Carrier(2).ServeOrder());
    EXPECT_EQ(order.AmountLeft(2), 100.0);
    order.AmountAtStation[2] = 100.0;
    EXPECT_FALSE(Carrier(2).ServeOrder());
    order.AmountAtStation[2] = 130.0;
    EXPECT_EQ(order.AmountLeft(2), 0.0); // never negative
    order.AmountAtStation[2] = 10.0;
    // With 10 of 100 delivered the dock would still owe 90, so the refusal below comes from this
    // flag alone.
    order.InProgress = false;
    EXPECT_FALSE(Carrier(2).ServeOrder());
}

} // namespace
} // namespace vellora
