/*
 * Checks the idle income rate of a world in which goods pass from docks and carriers to an export
 * ship. The fixture loads a save, marks the player as experienced and gives both docks equal
 * earnings. The test then changes one link of that chain at a time and compares the calculated
 * rate with one built from the current product prices.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/DataLoader.h"
#include "core/GameData.h"
#include "core/IdleCashManager.h"
#include "support/EngineTest.h"
#include "support/IdleWorld.h"

namespace vellora {
namespace {

// World 1 of a player who has played before: two docks delivering 3 goods/s
// each and an export ship taking 4 of them.
class IdleCashManagerTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        owner = Create("DataLoader")->AddComponent<DataLoader>();
        // Loading comes first; the lines below then overwrite parts of the loaded record.
        owner->Load();
        owner->NewPlayer = false;
        GameData::Data().Statistics.DeliveriesCount = 10;
        GameData::SetTotalWorldCoins(1e6); // no longer a new world
        test::IdleWorld::Earn(1, 3.0, 4.0);
        listener = Create("listener");
        IdleCashManager::OnIdleCashAddedEvent.Add(listener, [this] { ++added; });
    }

    static double Price(int dockOrd) { return GameData::Factories().at(dockOrd).ProductPrice(); }
    // What the export ship takes of the two docks' goods.
    static double Rate() { return (3.0 * Price(1) + 3.0 * Price(2)) * 4.0 / 6.0; }
    static void Stars(int stars) { GameData::Data().Worlds.at(1).ProgressStars = stars; }
    // The current world was last saved `seconds` ago.
    void SavedAgo(double seconds) { GameData::SetSaveTimeStamp(clock().UtcNow().AddSeconds(-seconds)); }
    static BoostModel& AddBoost(std::string_view id, float left) {
        return GameData::Boosts().emplace_back(std::string(id), 1, left);
    }

    DataLoader* owner = nullptr;
    engine::GameObject* listener = nullptr;
    int added = 0;
};

TEST_F(IdleCashManagerTest, IdleRateIsTheDocksGoodsValueCappedByWhatTheExportShipTakes) {
    // Both steps are plain function pointers, so the lambdas capture nothing. The expected value
    // is worked out after the change, not when the table is built.
    struct Case {
        const char* name;
        void (*change)();
        double (*expected)();
    };
    // With both docks running, 6 goods/s meet a ship that takes 4, so the whole value is scaled by
    // 4 / 6. With one dock stopped, its 3 goods/s fit and nothing is cut.
    const Case cases[] = {
        {"export takes 4 of 6", [] {}, [] { return Rate(); }},
        {"export takes all", [] { test::IdleWorld::Earn(1, 3.0, 10.0); },
         [] { return 3.0 * Price(1) + 3.0 * Price(2); }},
        {"no export manager", [] { GameData::Export().AutoPurchased = false; }, [] { return 0.0; }},
        {"carrier of dock 2 without manager", [] { GameData::Carriers().at(2).AutoPurchased = false; },
         [] { return 3.0 * Price(1); }},
        {"slot without manager", [] { GameData::Docks().at(1).Deliveries.at(1).AutoPurchased = false; },
         [] { return 3.0 * Price(2); }},
        {"unlocked factory delivering 1 good/s",
         [] {
             // The champion's factor is the factory's total time over its raw output, which brings
             // it to 1 good/s. With the 3 from dock 2 that makes 4, exactly what the ship takes,
             // so no cap applies.
             FactoryModel& factory = GameData::Factories().at(1);
             factory.Stage = 1;
             factory.AssignedChampionID = test::IdleWorld::Champion(7, 1, factory.TotalTime() / factory.OutputRaw());
         },
         [] { return 1.0 * Price(1) + 3.0 * Price(2); }},
    };
    for (const Case& c : cases) {
        // Changes stay in the record, so earnings, managers and factories are put back before each
        // case. Otherwise a manager removed in one case would still be missing in the next.
        test::IdleWorld::Earn(1, 3.0, 4.0);
        for (auto& [dockOrd, factory] : GameData::Factories()) {
            factory.Stage = 0;
            factory.AssignedChampionID = 0;
        }
        c.change();
        const double rate = IdleCashManager::CalculateIdleCashPerSecond(0);
        // The tolerance is relative, with a small fixed part that keeps it above zero for the case
        // that expects no income.
        EXPECT_NEAR(rate, c.expected(), 1e-5 * c.expected() + 1e-9) << c.name;
        // Must return the very value just calculated, hence the exact comparison.
        EXPECT_EQ(IdleCashManager::IdleCashPerSecond(), rate) << c.name;
    }
}

} // namespace
} // namespace vellora
