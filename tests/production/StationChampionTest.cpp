/*
 * Runs one set of champion checks over the delivery, carrier, factory and export records of world
 * 2. Each table row holds pointers to the fields that assign a champion and buy the manager, and a
 * function that asks the record again. The loop changes the fields and the player's champions,
 * then compares boost, level and managed state with what the row expects.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/GameData.h"
#include "support/GameDataFixture.h"

namespace vellora {
namespace {

class StationChampionTest : public testing::GameDataFixture {};

// What a station record answers about its champion.
struct Answers {
    double boost = 0;
    int level = 0;
    int needed = 0; // the factory has no manager: it runs without one
    bool managed = false;
};

TEST_F(StationChampionTest, EveryStationAtItsAutomationLevel) {
    WorldModel& world = data().Worlds.at(2);
    DeliveryModel& ship = world.Docks.at(2).Deliveries.at(1);
    CarrierModel& carrier = world.Carriers.at(2);
    FactoryModel& factory = world.Factories.at(2);
    ExportModel& station = world.Export;
    const struct {
        const char* station;
        int needed;
        // For a delivery this points into the dock, not the ship: the ship answers from the
        // champion assigned to its dock.
        int* championID;
        // Null for the factory, which has no such flag, so each write through it is guarded.
        bool* autoPurchased;
        // Called afresh for each check, since the answers change with the champion and the flag.
        std::function<Answers()> answers;
    } rows[] = {
        {"delivery", 10, &world.Docks.at(2).AssignedChampionID, &ship.AutoPurchased,
         [&] {
             return Answers{ship.ChampionEconomyBoost(), ship.AssignedChampionLevel(),
                            ship.ChampionLevelNeededForAutomation(), ship.Managed()};
         }},
        {"carrier", 5, &carrier.AssignedChampionID, &carrier.AutoPurchased,
         [&] {
             return Answers{carrier.ChampionEconomyBoost(), carrier.AssignedChampionLevel(),
                            carrier.ChampionLevelNeededForAutomation(), carrier.Managed()};
         }},
        {"factory", 0, &factory.AssignedChampionID, nullptr,
         [&] {
             return Answers{factory.ChampionEconomyBoost(), factory.AssignedChampionLevel(), 0, false};
         }},
        {"export", 10, &station.AssignedChampionID, &station.AutoPurchased,
         [&] {
             return Answers{station.ChampionEconomyBoost(), station.AssignedChampionLevel(),
                            station.ChampionLevelNeededForAutomation(), station.Managed()};
         }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.station);
        // The needed level is answered even while no champion is assigned.
        EXPECT_EQ(row.answers().needed, row.needed);
        // Without a champion: no boost, level 0, never managed.
        if (row.autoPurchased) *row.autoPurchased = true;
        EXPECT_EQ(row.answers().boost, 1.0);
        EXPECT_EQ(row.answers().level, 0);
        EXPECT_FALSE(row.answers().managed);

        *row.championID = 7;
        // One below, at and one above the threshold: 4, 5 and 6 for the carrier. The factory's 0
        // gives -1, 0 and 1, of which only level 1 is run.
        for (const int level : {row.needed - 1, row.needed, row.needed + 1}) {
            if (level < 1) continue;
            ChampionModel champion(7, level, 1, 1); // evolved once: x1.5
            champion.EconomyFactor = 2.0f;
            GameData::Champions().insert_or_assign(7, champion);
            for (const bool bought : {false, true}) {
                if (row.autoPurchased) *row.autoPurchased = bought;
                const Answers a = row.answers();
                // Level times 1.5 for the evolution times the economy factor 2: a level 10
                // champion gives 30.
                EXPECT_EQ(a.boost, 3.0 * level) << level;
                EXPECT_EQ(a.level, level);
                // Managed takes both the purchase and the level: at a needed 10, level 9 with the
                // manager bought is still unmanaged.
                EXPECT_EQ(a.managed, row.autoPurchased && bought && level >= row.needed) << level << bought;
            }
        }
        // A champion the player no longer has counts as none.
        GameData::Champions().erase(7);
        // The manager is bought and the station still names champion 7, so only the missing
        // champion can make the answer false.
        if (row.autoPurchased) *row.autoPurchased = true;
        EXPECT_FALSE(row.answers().managed);
        EXPECT_EQ(row.answers().boost, 1.0);
        *row.championID = 0;
    }
}

} // namespace
} // namespace vellora
