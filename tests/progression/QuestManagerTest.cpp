/*
 * Feeds gameplay reports to the quest manager and checks which quests advance and how often the
 * progress event is raised. Quests are placed directly into the world records, then one series of
 * reports runs with world 1 current. Coin progress stays in that world, while token reports reach
 * matching quests in other worlds too.
 */
#include <gtest/gtest.h>

#include "core/GameData.h"
#include "progression/QuestManager.h"
#include "support/GameDataFixture.h"

namespace vellora {
namespace {

class QuestManagerTest : public testing::GameDataFixture {
protected:
    QuestModel& AddQuest(int world, int id, QuestCatalog::Type type, int affects = 0) {
        QuestModel q(id);
        q.Type = type;
        q.AffectsID = affects;
        // Returns the stored quest, not the local copy. The test keeps these references while
        // adding further quests, so the container must not move its elements on insertion.
        return data().Worlds.at(world).Quests.insert_or_assign(id, q).first->second;
    }
    // Static, so it can be registered as a plain function; the counter is therefore shared and is
    // reset before use.
    static void Count() { ++raised; }
    static inline int raised = 0;
};

TEST_F(QuestManagerTest, ReportsReachTheMatchingQuestsOnly) {
    using T = QuestCatalog::Type;
    QuestModel& coins = AddQuest(1, 1, T::EarnCoins);
    QuestModel& allDocks = AddQuest(1, 2, T::ReceiveAmountDeliveries);
    QuestModel& dock2 = AddQuest(1, 3, T::ReceiveAmountDeliveriesDockX, 2);
    QuestModel& factory1 = AddQuest(1, 4, T::ProduceAmountFactoryX, 1);
    QuestModel& orders = AddQuest(1, 5, T::CompleteOrder);
    QuestModel& tokens1 = AddQuest(1, 6, T::EarnAmountTokens);
    QuestModel& tokens3 = AddQuest(3, 1, T::EarnAmountTokens);
    QuestModel& spent3 = AddQuest(3, 2, T::SpendAmountTokens);
    QuestModel& otherWorldCoins = AddQuest(2, 1, T::EarnCoins);
    raised = 0;
    QuestManager::OnQuestProgressEvent.Add(&QuestManagerTest::Count);

    QuestManager::ReportCoinsEarned(250.5);
    QuestManager::ReportDeliveryReceived(2, 10.0);
    QuestManager::ReportDeliveryReceived(1, 4.0);
    QuestManager::ReportFactoryProduced(1, 3.0);
    // No quest asks for factory 2, so this report changes no value and raises no event.
    QuestManager::ReportFactoryProduced(2, 9.0);
    QuestManager::ReportOrderCompleted();
    QuestManager::ReportTokensEarned(7);
    QuestManager::ReportTokensSpent(2);

    EXPECT_EQ(coins.ReachedValue, 250.5);
    EXPECT_EQ(otherWorldCoins.ReachedValue, 0.0);
    EXPECT_EQ(allDocks.ReachedValue, 14.0);
    EXPECT_EQ(dock2.ReachedValue, 10.0);
    EXPECT_EQ(factory1.ReachedValue, 3.0);
    EXPECT_EQ(orders.ReachedValue, 1.0);
    EXPECT_EQ(tokens1.ReachedValue, 7.0);
    EXPECT_EQ(tokens3.ReachedValue, 7.0);
    EXPECT_EQ(spent3.ReachedValue, 2.0);
    // coins with the refill's level and automation re-reads, 2 + 1 deliveries,
    // 1 factory, order, tokens in two worlds, spent in one.
    EXPECT_EQ(raised, 11);
}

} // namespace
} // namespace vellora
