/*
 * Checks the per-world configuration and the game state derived from it. The tests compare catalog
 * lookups, and the world records of the fixture's game data, with literal tables, so a balancing
 * change has to be repeated here. Later tests alter those records through data() and ask the
 * models again; newness, unlock gates and order availability are worked out from the current state
 * at each call. Newness is the shared idea: a world with progress counts as touched, and that
 * decides which world may serve export orders.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/economy/GameBalancing.h"
#include "core/GameData.h"
#include "core/save/SaveGameManager.h"
#include "production/delivery/DeliveryCatalog.h"
#include "engine/render/Sprite.h"
#include "production/world/WorldCatalog.h"
#include "support/GameDataFixture.h"

namespace vellora {
namespace {

class World : public testing::GameDataFixture {};

TEST_F(World, GetWorldConfigFallsBackToWorldThree) {
    const struct {
        int id;
        double coins;
        int credibility;
        bool logged;
    } cases[] = {{1, 100, 0, false}, {2, 200, 0, false}, {3, 300, 50, false}, {4, 400, 100, false},
                 {0, 300, 50, true}, {5, 300, 50, true}, {-2, 300, 50, true}};
    // The capture is opened and closed once per row, so a message logged for one id cannot satisfy
    // or spoil the check of another. Ids 0, 5 and -2 lie outside 1 to 4 and get the figures of
    // world 3, 300 coins and 50 credibility, together with the message.
    for (const auto& c : cases) {
        ::testing::internal::CaptureStderr();
        const WorldConfigObject& row = WorldCatalog::GetWorldConfig(c.id);
        const std::string log = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(row.CoinsStartingAmount, c.coins) << c.id;
        EXPECT_EQ(row.CredibilityNeeded, c.credibility) << c.id;
        // The id in the message is the one asked for, not the 3 that is returned; for -2 the text
        // must contain "ID -2".
        const bool logged =
            log.find("World Config for ID " + std::to_string(c.id) + " not available!") != std::string::npos;
        EXPECT_EQ(logged, c.logged) << c.id << ": " << log;
    }
    EXPECT_EQ(WorldCatalog::GetWorldConfig(4).AmountDocks(), 3);
}

TEST_F(World, NamesAndIcons) {
    EXPECT_EQ(WorldCatalog::WorldName(1), "Varovuze Dededav");
    EXPECT_EQ(WorldCatalog::WorldName(3), "Vulcano Peninsula");
    EXPECT_EQ(WorldCatalog::WorldName(4), "World #4");
    ASSERT_NE(WorldCatalog::WorldIcon(1), nullptr);
    EXPECT_EQ(WorldCatalog::WorldIcon(1)->name(), "island_level_1");
    // Compares pointers, not names: worlds 2 and 3 share one sprite object. World 4 below also
    // shares one, that of world 1, but only world 4 is a logged fallback.
    EXPECT_EQ(WorldCatalog::WorldIcon(3), WorldCatalog::WorldIcon(2));
    EXPECT_NE(WorldCatalog::WorldIcon(2), WorldCatalog::WorldIcon(1));
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(WorldCatalog::WorldIcon(4), WorldCatalog::WorldIcon(1));
    EXPECT_NE(::testing::internal::GetCapturedStderr().find(
                  "World Icon Sprite not configured for world 4. Returning fallback (world 1 icon)."),
              std::string::npos);
}

TEST_F(World, NewWorldRecordsFollowTheirConfiguration) {
    const struct {
        int id;
        bool unlocked;
        // One entry per dock, giving its number of delivery slots. World 2 with {6, 5, 7}
        // therefore has three docks, and the same length is expected for its factories.
        std::vector<int> slots;
        int carriers;
        std::vector<int> monumentStages;
        double coins;
    } cases[] = {
        {1, true, {5, 7}, 2, {4}, 100},
        {2, false, {6, 5, 7}, 3, {4, 5}, 200},
        {3, false, {6, 6, 6}, 3, {5, 5}, 300},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const WorldModel& w = data().Worlds.at(c.id);
        EXPECT_EQ(w.ID, c.id);
        EXPECT_EQ(w.Unlocked, c.unlocked);
        EXPECT_EQ(w.Coins, c.coins);
        EXPECT_EQ(w.TotalWorldCoins, c.coins);
        EXPECT_EQ(w.GameTimeM, 480.0f);
        EXPECT_EQ(w.ProgressStars, 0);
        EXPECT_EQ(w.MaxQuestID, 0);
        // A new record carries the fixture's start time as its save stamp, while the cloud sync
        // stamp stays a default DateTime. Identical is used for both.
        EXPECT_TRUE(w.SaveTimeStamp.Identical(Start()));
        EXPECT_TRUE(w.LastCloudSync.Identical(engine::DateTime()));
        EXPECT_TRUE(w.Quests.empty());
        // Has to stop the test on a mismatch, because the loop below indexes c.slots by dock and
        // would read past its end if there were more docks than entries.
        ASSERT_EQ(w.Docks.size(), c.slots.size());
        // Runs alongside the iteration, so the keys must come out as 1, 2, 3 without gaps and in
        // ascending order.
        int dockOrd = 1;
        for (const auto& [ord, dock] : w.Docks) {
            EXPECT_EQ(ord, dockOrd);
            EXPECT_EQ(dock.DockOrd, dockOrd);
            // The dock itself keeps world id 0 in a new record, whereas its ships, checked below,
            // carry the real id. Code that needs the world of a dock cannot take it from this
            // field here.
            EXPECT_EQ(dock.WorldID, 0);
            EXPECT_EQ(dock.StationCoins, 0.0);
            EXPECT_EQ(dock.AssignedChampionID, 0);
            ASSERT_EQ(dock.Deliveries.size(), static_cast<size_t>(c.slots[dockOrd - 1]));
            for (const auto& [slot, ship] : dock.Deliveries) {
                EXPECT_EQ(ship.Ord, slot);
                EXPECT_EQ(ship.WorldID, c.id);
                EXPECT_EQ(ship.DockOrd, dockOrd);
                EXPECT_EQ(ship.Level, 1);
                // Exactly one ship per world starts unlocked, slot 1 of dock 1, and this holds for
                // worlds 2 and 3 too although they are still locked themselves.
                EXPECT_EQ(ship.Unlocked, dockOrd == 1 && slot == 1) << dockOrd << "/" << slot;
            }
            ++dockOrd;
        }
        EXPECT_EQ(w.Carriers.size(), static_cast<size_t>(c.carriers));
        EXPECT_EQ(w.Factories.size(), c.slots.size());
        for (const auto& [ord, factory] : w.Factories) {
            EXPECT_EQ(factory.WorldID, c.id);
            EXPECT_EQ(factory.Stage, 0);
            EXPECT_EQ(factory.Level, 1);
        }
        EXPECT_EQ(w.Export.WorldID, c.id);
        EXPECT_EQ(w.Export.Level, 1);
        std::vector<int> stages;
        // Comparing the collected list checks the number of monuments, their order and their last
        // stage at once; world 2 must give {4, 5}.
        for (const auto& [ord, monument] : w.Monuments) stages.push_back(monument.MaxStage);
        EXPECT_EQ(stages, c.monumentStages);
    }
}

TEST_F(World, WorldIsNewUntilAnyProgress) {
    const struct {
        const char* what;
        std::function<void(WorldModel&)> change;
        bool isNew;
    } cases[] = {
        {"nothing", [](WorldModel&) {}, true},
        {"coins spent", [](WorldModel& w) { w.Coins = 0; }, true},
        {"total coins at the start", [](WorldModel& w) { w.TotalWorldCoins = 100; }, true},
        {"total coins above the start", [](WorldModel& w) { w.TotalWorldCoins = 100.01; }, false},
        {"export level 2", [](WorldModel& w) { w.Export.Level = 2; }, false},
        {"dock 1 slot 1 level 2", [](WorldModel& w) { w.Docks.at(1).Deliveries.at(1).Level = 2; }, false},
        {"factory 1 level 2", [](WorldModel& w) { w.Factories.at(1).Level = 2; }, false},
        {"carrier 1 level 2", [](WorldModel& w) { w.Carriers.at(1).Level = 2; }, false},
        {"other stations only",
         [](WorldModel& w) {
             // Levels count only for the first carrier, the first factory, slot 1 of dock 1 and
             // the export station. Level 9 elsewhere, or a higher stage on factory 1, leaves the
             // world new.
             w.Carriers.at(2).Level = 9;
             w.Factories.at(2).Level = 9;
             w.Docks.at(2).Deliveries.at(3).Level = 9;
             w.Factories.at(1).Stage = 2;
         },
         true},
    };
    for (const auto& c : cases) {
        GameDataModel& d = data();
        // Replaces the whole game data before each case so that no change leaks into the next one.
        // The reference d stays valid because the object is assigned to, not exchanged.
        d = SaveGameManager::CreateDefaultGameData();
        c.change(d.Worlds.at(1));
        EXPECT_EQ(WorldCatalog::WorldIsNew(1), c.isNew) << c.what;
        EXPECT_EQ(d.Worlds.at(1).IsNew(), c.isNew) << c.what;
    }
    // A world the save does not hold counts as new.
    for (int id : {0, 4, -1}) EXPECT_TRUE(WorldCatalog::WorldIsNew(id)) << id;
}

TEST_F(World, UnlockGatesByStarsAndCredibility) {
    const struct {
        int world;
        int stars;
        bool enough;
    } cases[] = {{1, 0, true}, {2, 3, false}, {2, 4, true}, {3, 9, false}, {3, 10, true}};
    for (const auto& c : cases) {
        // The stars are put on world 1 in each case, so the gates of worlds 2 and 3 depend on
        // progress outside their own record. World 2 opens at 4 stars and world 3 at 10, both
        // inclusive.
        data().Worlds.at(1).ProgressStars = c.stars;
        EXPECT_EQ(data().Worlds.at(c.world).EnoughStarsToUnlock(), c.enough) << c.world << " at " << c.stars;
    }
    // Checks both sides of the 50 credibility that world 3 needs. World 2 needs none, so 49 is
    // already enough for it.
    data().Credibility = 49;
    EXPECT_FALSE(data().Worlds.at(3).EnoughCredibilityToUnlock());
    EXPECT_TRUE(data().Worlds.at(2).EnoughCredibilityToUnlock());
    data().Credibility = 50;
    EXPECT_TRUE(data().Worlds.at(3).EnoughCredibilityToUnlock());
    EXPECT_EQ(data().Worlds.at(2).MaxStars(), 5);
}

TEST_F(World, LevelScaleOfEveryStationKind) {
    const WorldModel& w1 = data().Worlds.at(1);
    const WorldModel& w2 = data().Worlds.at(2);
    const WorldModel& w3 = data().Worlds.at(3);
    EXPECT_DOUBLE_EQ(w1.Docks.at(1).Deliveries.at(1).LevelScale(), 2.4); // ShipA
    EXPECT_DOUBLE_EQ(w1.Docks.at(1).Deliveries.at(4).LevelScale(), 1.2); // ShipI
    // The sums noted at these rows give half of the expected value. For this mine 0.8 - 0.05 * 2
    // is 0.7, doubled 1.4; for the PumpB row (0.4 - 0.1) / 2 is 0.15, doubled 0.3.
    EXPECT_DOUBLE_EQ(w2.Docks.at(1).Deliveries.at(2).LevelScale(), 1.4); // MineA, 0.8 - 0.05 * 2
    EXPECT_DOUBLE_EQ(w2.Docks.at(3).Deliveries.at(4).LevelScale(), 0.6); // MineC, 0.4 - 0.025 * 4
    EXPECT_DOUBLE_EQ(w3.Docks.at(1).Deliveries.at(3).LevelScale(), 0.8); // PumpA, 0.6 - 0.1 * 2
    EXPECT_DOUBLE_EQ(w3.Docks.at(2).Deliveries.at(1).LevelScale(), 1.2); // ShipA halved
    EXPECT_DOUBLE_EQ(w3.Docks.at(3).Deliveries.at(2).LevelScale(), 0.3); // PumpB, (0.4 - 0.1) / 2
    EXPECT_DOUBLE_EQ(w1.Carriers.at(1).LevelScale(), 1.0);
    EXPECT_DOUBLE_EQ(w3.Carriers.at(2).LevelScale(), 0.6);
    EXPECT_DOUBLE_EQ(w1.Factories.at(1).LevelScale(), 0.2);
    EXPECT_DOUBLE_EQ(w2.Factories.at(1).LevelScale(), 0.8);
    EXPECT_DOUBLE_EQ(w3.Factories.at(1).LevelScale(), 0.4);
    EXPECT_DOUBLE_EQ(w3.Export.LevelScale(), 1.0);
    // Slot 0 and slots past a dock's row.
    EXPECT_EQ(DeliveryCatalog::GetDeliveryProducerType(1, 1, 0), DeliveryProducerType::Undefined);
    // Dock 1 of world 2 has six slots, yet slot 9 still gives a producer type. Slot 0 and the
    // unknown world 5 give Undefined instead, and for slot 0 the scale factor is then a neutral
    // 1.0.
    EXPECT_EQ(DeliveryCatalog::GetDeliveryProducerType(2, 1, 9), DeliveryProducerType::MineA);
    EXPECT_EQ(DeliveryCatalog::GetDeliveryProducerType(3, 3, 7), DeliveryProducerType::PumpA);
    EXPECT_EQ(DeliveryCatalog::GetDeliveryProducerType(5, 1, 1), DeliveryProducerType::Undefined);
    EXPECT_DOUBLE_EQ(GameBalancing::GetLevelScaleFactor(StationType::Delivery, 1, 1, 0), 1.0);
}

TEST_F(World, CarrierServesAnActiveOrderUntilItsDockIsDone) {
    ExportOrderModel& order = data().ExportOrder;
    order.InProgress = true;
    // Target and delivered amount are both keyed by the ordinal that the carrier shares with its
    // dock: 10 are wanted at dock 1 and 4 have arrived.
    order.OrderTarget = {{1, 10.0}};
    order.AmountAtStation = {{1, 4.0}};
    const CarrierModel& carrier1 = data().Worlds.at(1).Carriers.at(1);
    const CarrierModel& carrier2 = data().Worlds.at(1).Carriers.at(2);
    // Every world is still new and no world start was reported: not available here.
    EXPECT_FALSE(order.AvailableInWorld());
    EXPECT_FALSE(carrier1.ServeOrder());

    // A reported start of world 1 makes the order available there even though the world has no
    // progress yet.
    data().Statistics.MaxWorldStartReport = 1;
    EXPECT_TRUE(carrier1.ServeOrder());
    EXPECT_FALSE(carrier2.ServeOrder()); // not among the targets
    // Reaching the target exactly, 10 of 10, ends the service; nothing has to be delivered beyond
    // it.
    order.AmountAtStation.at(1) = 10.0;
    EXPECT_FALSE(carrier1.ServeOrder());
    // A target without a delivered amount yet counts as nothing delivered.
    order.AmountAtStation.clear();
    EXPECT_TRUE(carrier1.ServeOrder());
    order.InProgress = false;
    EXPECT_FALSE(carrier1.ServeOrder());
}

TEST_F(World, OrdersBelongToTheLastTouchedWorld) {
    // 250 is above the 200 coins world 2 starts with, so it stops being new and becomes the
    // highest touched world.
    data().Worlds.at(2).TotalWorldCoins = 250;
    const ExportOrderModel& order = data().ExportOrder;
    EXPECT_FALSE(order.AvailableInWorld()); // current world 1
    GameData::SetCurrentWorldID(2);
    EXPECT_TRUE(order.AvailableInWorld());
    // Progress in world 3 takes the order away from world 2 while world 2 remains the current one.
    data().Worlds.at(3).Export.Level = 2;
    EXPECT_FALSE(order.AvailableInWorld());
    // The reported start wins over progress: with 2 reported, the order returns to world 2
    // although world 3 is no longer new.
    data().Statistics.MaxWorldStartReport = 2;
    EXPECT_TRUE(order.AvailableInWorld());
}

} // namespace
} // namespace vellora
