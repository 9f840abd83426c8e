#pragma once
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/Static.h"
#include "production/world/WorldModel.h"
#include "progression/QuestCatalog.h"

namespace vellora {

// Quest progress. The reports add to the reached values of the matching
// quests; creating quests, re-measuring station quests and the idle reports
// come with the quests.
class QuestManager {
public:
    QuestManager() = delete;

    // After any quest's progress changed.
    static inline engine::Event<> OnQuestProgressEvent;
    // After a finished quest was collected, and after a star-up.
    static inline engine::Event<> OnQuestRemovedEvent;

    // Creates a quest when fewer than the parallel maximum are active, then
    // re-checks the level, automation, battle and monument quests.
    static void QuestInitializer();
    // Re-measure the current world's automation and unlock quests, and its level quests.
    static void CheckAutomationQuests();
    static void CheckLevelQuests();
    // Until the station quests are re-measured, each check is noted here in
    // call order ("Automation", "Level"), which is what tests read.
    static engine::Static<std::vector<std::string>> ChecksMade;
    // Credits the delivery and factory quests for the capped idle time.
    static void ProcessIdleTimeForQuests();

    // Current world, EarnCoins; then due quests are created.
    static void ReportCoinsEarned(double amount);
    // Current world: ReceiveAmountDeliveries, then ReceiveAmountDeliveriesDockX of the dock.
    static void ReportDeliveryReceived(int dockOrd, double amount);
    // Current world: ProduceAmountFactories, then ProduceAmountFactoryX of the dock.
    static void ReportFactoryProduced(int dockOrd, double amount);
    // Current world, CompleteOrder: + 1.
    static void ReportOrderCompleted();
    // Every world: EarnAmountTokens, SpendAmountTokens.
    static void ReportTokensEarned(int amount);
    static void ReportTokensSpent(int amount);
    // Every world: CollectAmountCards.
    static void ReportCardsCollected(int amount);
    // Champion levels bought and evolutions; their quests come with the
    // quests, so nothing progresses yet.
    static void ReportCardUggraded(int amount);
    static void ReportCardEvolved();

private:
    // Adds to the quests of that type (and affected id, when not
    // negative); true when there was one.
    static bool Add(WorldModel::QuestMap& quests, QuestCatalog::Type type, double amount, int affectsID = -1);
};

} // namespace vellora
