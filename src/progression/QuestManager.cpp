/*
 * Turns game happenings into quest progress. Each report that counts something passes its amount
 * to Add, which raises the reached value of the matching quests, and listeners then hear of it
 * through OnQuestProgressEvent. Coins, deliveries, production and orders count for the quests
 * GameData::Quests() returns, while tokens and cards count in every world of the save.
 */
#include "progression/QuestManager.h"

#include "core/GameData.h"

namespace vellora {

engine::Static<std::vector<std::string>> QuestManager::ChecksMade;

bool QuestManager::Add(WorldModel::QuestMap& quests, QuestCatalog::Type type, double amount, int affectsID) {
    bool any = false;
    for (auto& [id, quest] : quests) {
        // A negative affectsID matches quests of the type whatever they affect; otherwise both
        // must agree. With dock 2, a quest for dock 3 is passed over.
        if (quest.Type != type || (affectsID >= 0 && quest.AffectsID != affectsID)) continue;
        // Not capped at the target, so the reached value can run past it.
        quest.ReachedValue += amount;
        any = true;
    }
    return any;
}

// Stand-ins until the quests exist: no quest is created or re-measured.
void QuestManager::QuestInitializer() {}
// Raises the event even though no quest value changes here, so listeners must cope with a call
// that brings nothing new.
void QuestManager::CheckAutomationQuests() {
    ChecksMade.emplace_back("Automation");
    OnQuestProgressEvent.Raise();
}
void QuestManager::CheckLevelQuests() {
    ChecksMade.emplace_back("Level");
    OnQuestProgressEvent.Raise();
}
void QuestManager::ProcessIdleTimeForQuests() {}

void QuestManager::ReportCoinsEarned(double amount) {
    if (Add(GameData::Quests(), QuestCatalog::Type::EarnCoins, amount)) OnQuestProgressEvent.Raise();
    QuestInitializer();
}

void QuestManager::ReportDeliveryReceived(int dockOrd, double amount) {
    WorldModel::QuestMap& quests = GameData::Quests();
    // The general and the per-dock quests are separate types, so one delivery can advance both and
    // raise the event twice. dockOrd must not be negative, or the second call would match the
    // quests of every dock.
    if (Add(quests, QuestCatalog::Type::ReceiveAmountDeliveries, amount)) OnQuestProgressEvent.Raise();
    if (Add(quests, QuestCatalog::Type::ReceiveAmountDeliveriesDockX, amount, dockOrd)) OnQuestProgressEvent.Raise();
}

void QuestManager::ReportFactoryProduced(int dockOrd, double amount) {
    WorldModel::QuestMap& quests = GameData::Quests();
    // The same two steps as for deliveries: first quests for any factory, then those tied to this
    // dock number.
    if (Add(quests, QuestCatalog::Type::ProduceAmountFactories, amount)) OnQuestProgressEvent.Raise();
    if (Add(quests, QuestCatalog::Type::ProduceAmountFactoryX, amount, dockOrd)) OnQuestProgressEvent.Raise();
}

void QuestManager::ReportOrderCompleted() {
    // The result is not used: the event follows even when no order quest is active.
    Add(GameData::Quests(), QuestCatalog::Type::CompleteOrder, 1.0);
    OnQuestProgressEvent.Raise();
}

void QuestManager::ReportTokensEarned(int amount) {
    // Tokens are not tied to one world, so quests in worlds other than the current one advance
    // too. The event is raised once per world with a match, hence possibly several times for one
    // report.
    for (auto& [id, world] : GameData::Data().Worlds)
        if (Add(world.Quests, QuestCatalog::Type::EarnAmountTokens, amount)) OnQuestProgressEvent.Raise();
}

void QuestManager::ReportTokensSpent(int amount) {
    for (auto& [id, world] : GameData::Data().Worlds)
        if (Add(world.Quests, QuestCatalog::Type::SpendAmountTokens, amount)) OnQuestProgressEvent.Raise();
}

void QuestManager::ReportCardsCollected(int amount) {
    for (auto& [id, world] : GameData::Data().Worlds)
        if (Add(world.Quests, QuestCatalog::Type::CollectAmountCards, amount)) OnQuestProgressEvent.Raise();
}

void QuestManager::ReportCardUggraded(int) {}
void QuestManager::ReportCardEvolved() {}

} // namespace vellora
