#pragma once
#include "engine/Event.h"
#include "production/world/WorldModel.h"
#include "progression/quests/QuestCatalog.h"

namespace vellora {

// The quest engine: per world, the active quests of the running star cycle,
// started in id order up to a limit that grows with the stars, claimed by the
// quest cards and dropped by the star-up. Its progress operations set the
// quests' reached values: state quests are re-read, counter quests summed
// from the reports of the code that changed the state.
class QuestManager {
public:
    QuestManager() = delete;

    // At the end of each quest creation.
    static inline engine::Event<> OnQuestCreatedEvent;
    // At the end of a claim and of a star-up.
    static inline engine::Event<> OnQuestRemovedEvent;
    // After any quest's progress was updated.
    static inline engine::Event<> OnQuestProgressEvent;

    // The refill: starts one quest when fewer than MaxQuestsInParallel are
    // active, then re-reads the level, automation, battle and monument quests.
    static void QuestInitializer();
    // Starts the next quest of the running cycle, if the cycle has one.
    static void CreateNewQuest();
    // Claims an active quest (its box was opened by the caller); an id that is
    // not active does nothing.
    static void ReportRewardEarned(int questID);
    // Closes the running cycle with the star-up box and opens the next one.
    // Does not ask CanStarUp.
    static void StarUp();
    static bool CanStarUp();
    static int MaxQuestsInParallel();
    // Of the current world's running cycle: the quests to claim before the
    // star-up (0 at star 5), and those claimed so far.
    static int CurrentCycleQuestsToStarUp();
    static int CurrentCycleCompletedQuests();

    // Re-reads of the current world's state quests. The level and automation
    // re-reads raise the progress event in every case, the battle and
    // monument ones only when such a quest is active.
    static void CheckLevelQuests();
    static void CheckAutomationQuests();
    static void CheckBattleQuests();
    static void CheckMonumentQuests();

    // Counter reports, each added to the matching quests. Current world:
    // EarnCoins, then the refill in every case.
    static void ReportCoinsEarned(double amount);
    // Current world: ReceiveAmountDeliveries, then ReceiveAmountDeliveriesDockX of the dock.
    static void ReportDeliveryReceived(int dockOrd, double amount);
    // Current world: ProduceAmountFactories, then ProduceAmountFactoryX of the dock.
    static void ReportFactoryProduced(int dockOrd, double amount);
    // Current world, CompleteOrder: + 1.
    static void ReportOrderCompleted();
    // Every world: CollectAmountCards, SpendAmountTokens, EarnAmountTokens,
    // UpgradeCard, EvolveCard (+ 1).
    static void ReportCardsCollected(int amount);
    static void ReportTokensSpent(int amount);
    static void ReportTokensEarned(int amount);
    static void ReportCardUggraded(int amount);
    static void ReportCardEvolved();
    // Credits the current world's delivery and factory quests with what its
    // docks made in the clamped idle time.
    static void ProcessIdleTimeForQuests();

private:
    // Adds to the quests of that type (and affected id, when not negative);
    // true when there was one.
    static bool Add(WorldModel::QuestMap& quests, QuestCatalog::Type type, double amount, int affectsID = -1);
    // Add over every world, one progress event per world that had such a quest.
    static void AddEveryWorld(QuestCatalog::Type type, double amount);
};

} // namespace vellora
