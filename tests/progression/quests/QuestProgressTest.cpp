#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/GameData.h"
#include "core/economy/IdleCashManager.h"
#include "progression/quests/QuestManager.h"
#include "support/GameDataFixture.h"
#include "support/IdleWorld.h"

namespace vellora {
namespace {

using T = QuestCatalog::Type;

// World 1 with no stars of its own: slot 1 of both docks, both carriers and
// the export run by themselves, slot 2 of dock 1 is bought, factory 1 makes
// its second product while factory 2 and carrier 2 are still locked (carrier
// 2 needs 3 stars, world 2 has 2); battle 3 is won and monument 1 is at stage 2.
class QuestProgressTest : public testing::GameDataFixture {
protected:
    QuestProgressTest() {
        test::IdleWorld::Earn(1, 3.0, 4.0);
        WorldModel& w = data().Worlds.at(1);
        w.Export.Level = 3;
        w.Docks.at(1).Deliveries.at(1).Level = 4;
        w.Docks.at(1).Deliveries.at(2).Unlocked = true;
        w.Docks.at(1).Deliveries.at(2).Level = 2;
        w.Docks.at(2).Deliveries.at(1).Level = 5;
        w.Docks.at(2).Deliveries.at(3).Level = 30; // not bought: left out
        w.Carriers.at(1).Level = 6;
        w.Carriers.at(2).Level = 7;
        w.Factories.at(1).Stage = 2;
        w.Factories.at(1).Level = 8;
        w.Factories.at(2).Level = 9;
        w.Monuments.at(1).CurrentStage = 2;
        data().Worlds.at(2).ProgressStars = 2;
        GameData::Battle().MaxBattleID = 4;
    }

    struct Case {
        T type;
        int affects;
        double value; // -1: left as it was
    };
    // Each case as a quest of world 1 that has not been read yet; after the
    // re-reads, its value. No station, world or monument record is added.
    void Expect(const std::vector<Case>& cases) {
        WorldModel& w = data().Worlds.at(1);
        const auto sizes = [&] {
            return std::vector<size_t>{data().Worlds.size(), w.Docks.size(), w.Carriers.size(), w.Factories.size(),
                                       w.Monuments.size()};
        };
        const std::vector<size_t> before = sizes();
        int id = 0;
        for (const Case& c : cases) {
            QuestModel quest(1001);
            quest.Type = c.type;
            quest.AffectsID = c.affects;
            quest.ReachedValue = -1.0;
            w.Quests.insert_or_assign(++id, quest);
        }
        QuestManager::CheckLevelQuests();
        QuestManager::CheckAutomationQuests();
        QuestManager::CheckBattleQuests();
        QuestManager::CheckMonumentQuests();
        id = 0;
        for (const Case& c : cases)
            EXPECT_EQ(w.Quests.at(++id).ReachedValue, c.value)
                << "kind " << static_cast<int>(c.type) << " at " << c.affects;
        EXPECT_EQ(sizes(), before);
    }
};

TEST_F(QuestProgressTest, LevelsCountUnlockedStationsOnly) {
    Expect({
        {T::OwnTotalLevel, 0, 3 + 8 + 6 + 4 + 2 + 5},
        {T::OwnLevelExport, 0, 3},
        {T::OwnLevelFactories, 0, 8},
        {T::OwnLevelFactoryX, 1, 8},
        {T::OwnLevelFactoryX, 2, 0}, // locked
        {T::OwnLevelFactoryX, 7, 0}, // no such factory
        {T::OwnLevelCarriers, 0, 6},
        {T::OwnLevelCarrierX, 2, 0},
        {T::OwnLevelCarrierX, 9, 0},
        {T::OwnLevelDeliveriesDock, 0, 11},
        {T::OwnLevelDeliveriesDockX, 1, 6},
        {T::OwnLevelDeliveriesDockX, 3, 0},
        {T::OwnStarsWorldX, 2, 2},
        {T::OwnStarsWorldX, 9, 0},
    });
}

TEST_F(QuestProgressTest, AutomationCountsManagedStationsAndOpenFactories) {
    Expect({
        {T::AutomateTotal, 0, 1 + 2 + 2 + 1},
        {T::AutomateExport, 0, 1},
        {T::AutomateCarriers, 0, 2},
        {T::AutomateCarrierX, 1, 1},
        {T::AutomateCarrierX, 9, 0},
        {T::AutomateDeliveriesDock, 0, 2},
        {T::AutomateDeliveriesDockX, 1, 1},
        {T::AutomateDeliveriesDockX, 3, 0},
        {T::UnlockDeliveriesDockX, 1, 2},
        {T::UnlockDeliveriesDockX, 3, 0},
        {T::UnlockFactoryX, 1, 1},
        {T::UnlockFactoryX, 2, 0},
        {T::UnlockFactoryX, 7, -1}, // no such factory: unchanged
        {T::StageFactoryX, 1, 2},
        {T::StageFactoryX, 7, -1},
    });
}

TEST_F(QuestProgressTest, BattlesAndMonumentsFollowTheirRecords) {
    Expect({
        {T::CompleteBattleX, 15, 3},
        {T::MonumentStage, 1, 2},
        {T::MonumentStage, 5, -1}, // no such monument: unchanged
        {T::EarnCoins, 0, -1},     // a counter is never re-read
    });
}

TEST_F(QuestProgressTest, IdleTimeCreditsEachDockAndOpenFactoryAtTheIdleRates) {
    WorldModel& w = data().Worlds.at(1);
    auto add = [&w](int id, T type, int affects) -> QuestModel& {
        QuestModel quest(1001);
        quest.Type = type;
        quest.AffectsID = affects;
        return w.Quests.insert_or_assign(id, quest).first->second;
    };
    QuestModel& received = add(1, T::ReceiveAmountDeliveries, 0);
    QuestModel& dock1 = add(2, T::ReceiveAmountDeliveriesDockX, 1);
    QuestModel& produced = add(3, T::ProduceAmountFactories, 0);
    QuestModel& factory2 = add(4, T::ProduceAmountFactoryX, 2);
    IdleCashManager::IdleTime = engine::TimeSpan::FromSeconds(7200.0);

    QuestManager::ProcessIdleTimeForQuests();

    const double dock1Rate = IdleCashManager::DeliveriesPerformancePerSecond(1, 1, false);
    const double dock2Rate = IdleCashManager::DeliveriesPerformancePerSecond(1, 2, false);
    const double factory1Rate = std::min(IdleCashManager::FactoryPerformancePerSecond(1, 1),
                                         IdleCashManager::SidePerformanceTotal(1, 1, false));
    EXPECT_GT(dock1Rate, 0.0);
    EXPECT_GT(factory1Rate, 0.0);
    EXPECT_DOUBLE_EQ(dock1.ReachedValue, dock1Rate * 0.5 * 7200.0);
    EXPECT_DOUBLE_EQ(received.ReachedValue, (dock1Rate + dock2Rate) * 0.5 * 7200.0);
    // Factory 2 is locked: only factory 1 produced.
    EXPECT_DOUBLE_EQ(produced.ReachedValue, factory1Rate * 0.5 * 7200.0);
    EXPECT_EQ(factory2.ReachedValue, 0.0);
}

} // namespace
} // namespace vellora
