/*
 * Checks the rules by which QuestManager starts, counts and claims quests and moves from star to
 * star, on game data with no HUD. A test sets stars, cursor, coins or quests directly, calls a
 * report or StarUp, and reads back the active ids and reached values. The order of things is seen
 * in the journal kept by the event handlers and in the list of sent reports. The cursor,
 * MaxQuestID, is the last quest started, so the completed ones of a cycle are those up to it that
 * are no longer active.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "champions/boxes/BoxManager.h"
#include "core/GameData.h"
#include "progression/quests/QuestManager.h"
#include "services/ReportingEventsManager.h"
#include "support/GameDataFixture.h"
#include "support/Journal.h"

namespace vellora {
namespace {

using T = QuestCatalog::Type;

class QuestManagerTest : public testing::GameDataFixture {
protected:
    QuestManagerTest() {
        // The entry takes the cursor and the box at the moment of the event, so it shows what had
        // already been done by then. The plus turns the lambda into a plain function pointer,
        // which can capture nothing, so the journal must be reachable without the fixture.
        QuestManager::OnQuestCreatedEvent.Add(+[] {
            test::Journal().push_back("created " + std::to_string(GameData::MaxQuestID()) + " after " +
                                      BoxManager::CurrentBoxContent.boxID);
        });
        QuestManager::OnQuestRemovedEvent.Add(+[] { test::Journal().push_back("removed"); });
        test::Journal().clear();
    }

    QuestModel& AddQuest(int world, int id, QuestCatalog::Type type, int affects = 0) {
        // The tests use made-up ids such as 1 to 7, so type and affected id are set by hand after
        // the constructor. Callers keep the returned reference while adding more quests, so the
        // map must not move its elements on insertion.
        QuestModel q(id);
        q.Type = type;
        q.AffectsID = affects;
        return data().Worlds.at(world).Quests.insert_or_assign(id, q).first->second;
    }
    static std::vector<int> Active() {
        std::vector<int> ids;
        for (const auto& [id, quest] : GameData::Quests()) ids.push_back(id);
        return ids;
    }
    // Claims the active quests, lowest first, until none is left.
    static void ClaimAll() {
        while (!GameData::Quests().empty()) QuestManager::ReportRewardEarned(GameData::Quests().begin()->first);
    }
    // Position of the first report with this name, or -1 if none was sent.
    static int SentIndex(const std::string& name) {
        const auto& sent = ReportingEventsManager::Sent;
        for (size_t i = 0; i < sent.size(); ++i)
            if (sent[i].name == name) return static_cast<int>(i);
        return -1;
    }
    // Static so that it can serve as an event handler. The counter therefore outlives a test and
    // is set to 0 before each use.
    static void Count() { ++raised; }
    static inline int raised = 0;
};

TEST_F(QuestManagerTest, WorldOneStartsOnTheFirstCreditBeyondTheStartingCoinsAndStarsUpThroughItsCycles) {
    for (int i = 0; i < 3; ++i) QuestManager::QuestInitializer();
    data().TotalCoins = 100.0; // world 1's starting coins, not beyond them
    // The report does not add to TotalCoins itself. At exactly 100 the limit stays 0, because the
    // coins must be more than the starting amount; 100.5 would allow one quest.
    QuestManager::ReportCoinsEarned(0.5);
    EXPECT_TRUE(Active().empty());
    EXPECT_EQ(GameData::MaxQuestID(), 0);

    data().TotalCoins = 130.0;
    QuestManager::ReportCoinsEarned(30.0);
    EXPECT_EQ(Active(), (std::vector<int>{1001}));
    EXPECT_EQ(GameData::Quests().at(1001).ReachedValue, 0.0); // counted before the quest existed
    EXPECT_EQ(GameData::MaxQuestID(), 1001);

    // One at a time with no star; the next quest's start is reported before the claim.
    QuestManager::ReportRewardEarned(1001);
    // 1001 was claimed with nothing reached: the claim asks whether a quest is active, not whether
    // it is done. ClaimAll relies on this, and it ends because the last quest of a cycle starts no
    // other.
    EXPECT_EQ(Active(), (std::vector<int>{1002}));
    EXPECT_LT(SentIndex("QuestStarted:World1:Quest1002"), SentIndex("QuestCompleted:World1:Quest1001"));
    ClaimAll();
    EXPECT_EQ(GameData::MaxQuestID(), 1005);
    EXPECT_EQ(QuestManager::CurrentCycleCompletedQuests(), 5);
    EXPECT_EQ(QuestManager::CurrentCycleQuestsToStarUp(), 5);
    EXPECT_TRUE(QuestManager::CanStarUp());

    test::Journal().clear();
    QuestManager::StarUp();
    EXPECT_EQ(GameData::ProgressStars(), 1);
    EXPECT_EQ(Active(), (std::vector<int>{1021}));
    // The entry names 1021 and StarUpBox, so the box was opened and the cursor moved before the
    // views heard of the new quest.
    EXPECT_EQ(test::TakeJournal(), (std::vector<std::string>{"created 1021 after StarUpBox", "removed"}));
    EXPECT_FALSE(QuestManager::CanStarUp());
    EXPECT_EQ(QuestManager::CurrentCycleCompletedQuests(), 0);
    EXPECT_EQ(ReportingEventsManager::Sent.back().name, "StarEarned:1");

    ClaimAll();
    QuestManager::StarUp();
    // Two stars allow two quests at once, so the new cycle starts with its first two; the next
    // star-up starts three.
    EXPECT_EQ(Active(), (std::vector<int>{1041, 1042}));
    ClaimAll();
    EXPECT_EQ(QuestManager::CurrentCycleCompletedQuests(), 8);
    QuestManager::StarUp();
    EXPECT_EQ(Active(), (std::vector<int>{1061, 1062, 1063}));
    EXPECT_EQ(QuestManager::CurrentCycleQuestsToStarUp(), 10);
    EXPECT_FALSE(ReportingEventsManager::WasSent("design", "WorldCompleted:World1"));
}

// Coins matter only at the bottom: with no star 100 gives 0 and 100.5 gives 1, and with one star
// 100 gives 0 and 150 gives 1. The rows with 0 coins still allow quests. Stars of other worlds
// count too, as world 1 with one star gets 2 once world 2 has three. A current world at five stars
// drops to one quest at a time, even when all three are at five.
TEST_F(QuestManagerTest, TheParallelLimitGrowsWithTheStars) {
    const struct {
        int world1, world2, world3; // star levels
        int current;
        double totalCoins;
        int limit;
    } cases[] = {
        {0, 0, 0, 1, 100.0, 0}, {0, 0, 0, 1, 100.5, 1}, {1, 0, 0, 1, 100.0, 0}, {1, 0, 0, 1, 150.0, 1},
        {2, 0, 0, 1, 0.0, 2},   {3, 0, 0, 1, 0.0, 3},   {5, 0, 0, 2, 0.0, 2},   {5, 1, 0, 2, 0.0, 3},
        {5, 5, 0, 3, 0.0, 3},   {1, 3, 0, 1, 0.0, 2},   {4, 0, 0, 1, 0.0, 3},   {5, 5, 5, 3, 0.0, 1},
        {5, 0, 0, 1, 0.0, 1},
    };
    for (const auto& c : cases) {
        data().Worlds.at(1).ProgressStars = c.world1;
        data().Worlds.at(2).ProgressStars = c.world2;
        data().Worlds.at(3).ProgressStars = c.world3;
        data().CurrentWorldID = c.current;
        data().TotalCoins = c.totalCoins;
        EXPECT_EQ(QuestManager::MaxQuestsInParallel(), c.limit)
            << c.world1 << c.world2 << c.world3 << " in world " << c.current << " with " << c.totalCoins;
    }
}

TEST_F(QuestManagerTest, TheLastStarUpCompletesTheWorldAndOpensItsChainOneQuestAtATime) {
    data().Worlds.at(1).ProgressStars = 4;
    // World 1 asks for 12 quests at four stars, 1081 to 1092, so this cursor with no active quest
    // means that all are claimed and the last star-up is due.
    GameData::SetMaxQuestID(1092);
    QuestManager::StarUp();
    EXPECT_EQ(Active(), (std::vector<int>{1101}));
    EXPECT_TRUE(ReportingEventsManager::WasSent("design", "WorldCompleted:World1"));
    EXPECT_EQ(data().Statistics.MaxWorldEndReport, 1);
    QuestManager::ReportRewardEarned(1101);
    EXPECT_EQ(Active(), (std::vector<int>{1102}));
}

TEST_F(QuestManagerTest, TheLastLinkOfAChainStartsNothingAndAClaimOfAnInactiveQuestDoesNothing) {
    data().Worlds.at(1).ProgressStars = 5;
    data().Worlds.at(3).ProgressStars = 5;
    data().CurrentWorldID = 3;
    GameData::SetMaxQuestID(3121);
    // Put in directly, so no created event is journalled and the entries checked below come from
    // the claims alone.
    GameData::Quests().insert_or_assign(3121, QuestModel(3121));
    EXPECT_FALSE(QuestManager::CanStarUp());
    EXPECT_EQ(QuestManager::CurrentCycleQuestsToStarUp(), 0);

    QuestManager::ReportRewardEarned(3120);
    EXPECT_EQ(Active(), (std::vector<int>{3121}));
    EXPECT_TRUE(test::TakeJournal().empty());

    QuestManager::ReportRewardEarned(3121);
    EXPECT_TRUE(Active().empty());
    // There is no 3122 to start, so the cursor stays and the removal is the only event.
    EXPECT_EQ(GameData::MaxQuestID(), 3121);
    EXPECT_FALSE(QuestManager::CanStarUp());
    EXPECT_EQ(test::TakeJournal(), (std::vector<std::string>{"removed"}));
}

TEST_F(QuestManagerTest, ReportsReachTheMatchingQuestsOnly) {
    QuestModel& coins = AddQuest(1, 1, T::EarnCoins);
    QuestModel& allDocks = AddQuest(1, 2, T::ReceiveAmountDeliveries);
    QuestModel& dock2 = AddQuest(1, 3, T::ReceiveAmountDeliveriesDockX, 2);
    QuestModel& factory1 = AddQuest(1, 4, T::ProduceAmountFactoryX, 1);
    QuestModel& orders = AddQuest(1, 5, T::CompleteOrder);
    QuestModel& tokens1 = AddQuest(1, 6, T::EarnAmountTokens);
    QuestModel& tokens3 = AddQuest(3, 1, T::EarnAmountTokens);
    QuestModel& spent3 = AddQuest(3, 2, T::SpendAmountTokens);
    QuestModel& otherWorldCoins = AddQuest(2, 1, T::EarnCoins);
    QuestModel& cards1 = AddQuest(1, 7, T::CollectAmountCards);
    QuestModel& levels2 = AddQuest(2, 2, T::UpgradeCard);
    QuestModel& evolved3 = AddQuest(3, 3, T::EvolveCard);
    raised = 0;
    QuestManager::OnQuestProgressEvent.Add(&QuestManagerTest::Count);

    QuestManager::ReportCoinsEarned(250.5);
    // Both deliveries reach the quest for all docks, 10 + 4 = 14, while the quest for dock 2 takes
    // only its own 10.
    QuestManager::ReportDeliveryReceived(2, 10.0);
    QuestManager::ReportDeliveryReceived(1, 4.0);
    QuestManager::ReportFactoryProduced(1, 3.0);
    // No quest asks for factory 2, so this report changes no value and adds nothing to the count
    // of events.
    QuestManager::ReportFactoryProduced(2, 9.0);
    QuestManager::ReportOrderCompleted();
    // Token reports reach every world: the quests of world 3 gain 7 and 2 although world 1 is the
    // current one.
    QuestManager::ReportTokensEarned(7);
    QuestManager::ReportTokensSpent(2);
    // Played in world 2: the card reports reach every world, coins only the current one.
    data().CurrentWorldID = 2;
    QuestManager::ReportCardsCollected(12);
    QuestManager::ReportCardUggraded(3);
    QuestManager::ReportCardEvolved();
    QuestManager::ReportCoinsEarned(5.0);

    EXPECT_EQ(coins.ReachedValue, 250.5);
    EXPECT_EQ(otherWorldCoins.ReachedValue, 5.0);
    EXPECT_EQ(allDocks.ReachedValue, 14.0);
    EXPECT_EQ(dock2.ReachedValue, 10.0);
    EXPECT_EQ(factory1.ReachedValue, 3.0);
    EXPECT_EQ(orders.ReachedValue, 1.0);
    EXPECT_EQ(tokens1.ReachedValue, 7.0);
    EXPECT_EQ(tokens3.ReachedValue, 7.0);
    EXPECT_EQ(spent3.ReachedValue, 2.0);
    EXPECT_EQ(cards1.ReachedValue, 12.0);
    EXPECT_EQ(levels2.ReachedValue, 3.0);
    EXPECT_EQ(evolved3.ReachedValue, 1.0);
    // Coins twice, each with the refill's level and automation re-reads; the
    // two dock passes of dock 2, one of dock 1; one factory pass; the order;
    // tokens in two worlds, spent in one; cards, levels and evolutions in one each.
    EXPECT_EQ(raised, 3 + 2 + 1 + 1 + 1 + 2 + 1 + 3 + 3);
}

// The event belongs to a quest that takes a report, not to the report itself. The only active
// quest asks for coins, so the factory, order, card, battle and monument calls must pass in
// silence, and no view is redrawn for them.
TEST_F(QuestManagerTest, ACounterWithoutItsQuestRaisesNothing) {
    AddQuest(1, 1, T::EarnCoins);
    raised = 0;
    QuestManager::OnQuestProgressEvent.Add(&QuestManagerTest::Count);
    QuestManager::ReportFactoryProduced(1, 3.0);
    QuestManager::ReportOrderCompleted();
    QuestManager::ReportCardEvolved();
    QuestManager::CheckBattleQuests();
    QuestManager::CheckMonumentQuests();
    EXPECT_EQ(raised, 0);
}

} // namespace
} // namespace vellora
