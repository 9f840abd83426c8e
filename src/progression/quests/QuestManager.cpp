/*
 * Runs the current world's quests from start to claim and keeps their reached values up to date.
 * QuestInitializer compares the active quests with the limit and lets CreateNewQuest take the next
 * id after the cursor MaxQuestID; claims, star-ups and coin reports come back to it. Claims are
 * not stored as a count but derived from the cursor, the number of active quests and the cycle's
 * first id, so these must change together. The Check methods overwrite reached values from game
 * state, while the Report methods add to them.
 */
#include "progression/quests/QuestManager.h"

#include <algorithm>
#include <climits>
#include <optional>
#include <vector>

#include "champions/boxes/BoxCatalog.h"
#include "champions/boxes/BoxManager.h"
#include "core/GameData.h"
#include "core/economy/IdleCashManager.h"
#include "production/world/WorldCatalog.h"
#include "services/ReportingEventsManager.h"

namespace vellora {
namespace {

using T = QuestCatalog::Type;

// The lowest quest id of the cycle (world, star), or none.
std::optional<int> FirstQuestID(int world, int star) {
    // Rows are sorted by world, star and id, so INT_MIN as the id finds the cycle's first row. If
    // the cycle has no rows, the search lands on a later cycle or the end, which the next check
    // turns into none.
    const auto& rows = QuestCatalog::catalog();
    const auto it = rows.lower_bound({world, star, INT_MIN});
    if (it == rows.end() || std::get<0>(it->first) != world || std::get<1>(it->first) != star) return std::nullopt;
    return std::get<2>(it->first);
}

// Lets a re-read skip both its work and its progress event when no such quest is active.
bool HasKind(const WorldModel::QuestMap& quests, T type) {
    return std::any_of(quests.begin(), quests.end(), [type](const auto& entry) { return entry.second.Type == type; });
}

// Look-ups that never add a record to the save.
template <class Map>
auto Find(Map& records, int key) -> decltype(&records.begin()->second) {
    const auto it = records.find(key);
    return it != records.end() ? &it->second : nullptr;
}

// A locked factory adds nothing, even if its record carries a level.
int UnlockedFactoryLevels(const WorldModel::FactoryMap& factories) {
    int sum = 0;
    for (const auto& [ord, factory] : factories)
        if (factory.Unlocked()) sum += factory.Level;
    return sum;
}

int UnlockedCarrierLevels(const WorldModel::CarrierMap& carriers) {
    int sum = 0;
    for (const auto& [ord, carrier] : carriers)
        if (carrier.Unlocked()) sum += carrier.Level;
    return sum;
}

int UnlockedShipLevels(const DockModel& dock) {
    int sum = 0;
    for (const auto& [ord, ship] : dock.Deliveries)
        if (ship.Unlocked) sum += ship.Level;
    return sum;
}

int AutomatedShips(const DockModel& dock) {
    return static_cast<int>(std::count_if(dock.Deliveries.begin(), dock.Deliveries.end(),
                                          [](const auto& entry) { return entry.second.Managed(); }));
}

int UnlockedShips(const DockModel& dock) {
    return static_cast<int>(std::count_if(dock.Deliveries.begin(), dock.Deliveries.end(),
                                          [](const auto& entry) { return entry.second.Unlocked; }));
}

// Raises at least two progress events per call, because the level and automation re-reads raise
// theirs unconditionally.
void ReReadStateQuests() {
    QuestManager::CheckLevelQuests();
    QuestManager::CheckAutomationQuests();
    QuestManager::CheckBattleQuests();
    QuestManager::CheckMonumentQuests();
}

} // namespace

// A negative affectsID matches every quest of the type, while 0 is a real id and filters. The sum
// is not capped: adding 5 to 98 of 100 stores 103, and a finished quest goes on counting until it
// is claimed.
bool QuestManager::Add(WorldModel::QuestMap& quests, QuestCatalog::Type type, double amount, int affectsID) {
    bool any = false;
    for (auto& [id, quest] : quests) {
        if (quest.Type != type || (affectsID >= 0 && quest.AffectsID != affectsID)) continue;
        quest.ReachedValue += amount;
        any = true;
    }
    return any;
}

// Quests of worlds other than the current one advance too, so their progress is there when the
// player switches back.
void QuestManager::AddEveryWorld(QuestCatalog::Type type, double amount) {
    for (auto& [id, world] : GameData::Data().Worlds)
        if (Add(world.Quests, type, amount)) OnQuestProgressEvent.Raise();
}

// --- the engine

int QuestManager::MaxQuestsInParallel() {
    // Up to three stars in total, the total alone decides: no quest until the coins pass world 1's
    // starting amount, then 1, 2 and 3. From four stars on, the current world and its star decide.
    const int total = GameData::TotalStars();
    const int star = GameData::ProgressStars();
    const int world = GameData::CurrentWorldID();
    if (total <= 1) return GameData::Data().TotalCoins > WorldCatalog::GetWorldConfig(1).CoinsStartingAmount ? 1 : 0;
    if (total == 2) return 2;
    if (total == 3) return 3;
    // The early cycles, star 0 of worlds 1 and 2 and star 1 of world 1, stay at two quests.
    if ((star <= 0 && world <= 2) || (star <= 1 && world == 1)) return 2;
    // Finds the highest star, over all worlds, that still has a quest requirement. Up to that star
    // three quests run, beyond it one.
    int highestCounted = 0;
    for (const auto& [key, count] : QuestCatalog::questsToStarUp())
        if (count > 0) highestCounted = std::max(highestCounted, key.second);
    return star <= highestCounted ? 3 : 1;
}

void QuestManager::QuestInitializer() {
    // Adds at most one quest per call, so a caller with several free slots has to call repeatedly.
    if (static_cast<int>(GameData::Quests().size()) < MaxQuestsInParallel()) CreateNewQuest();
    ReReadStateQuests();
}

void QuestManager::CreateNewQuest() {
    const int world = GameData::CurrentWorldID();
    const int star = GameData::ProgressStars();
    const std::optional<int> first = FirstQuestID(world, star);
    if (!first) return;
    // Lifts the cursor to just below the cycle and never moves it back. With a first id of 21, a
    // cursor of 17 becomes 20 and quest 21 starts; a cursor of 22 stays and quest 23 starts.
    if (GameData::MaxQuestID() < *first - 1) GameData::SetMaxQuestID(*first - 1);
    const int id = GameData::MaxQuestID() + 1;
    // An id outside this world and star means the cycle has run out of quests. Ids within a cycle
    // must therefore be consecutive, as a gap would end it early.
    if (!QuestCatalog::catalog().contains({world, star, id})) return;
    QuestModel quest(id);
    GameData::SetMaxQuestID(id);
    GameData::Quests().insert_or_assign(id, std::move(quest));
    ReportingEventsManager::ReportQuestStarted(id);
    // State quests may be partly or fully reached at birth, so their values are read before
    // listeners hear of the new quest.
    ReReadStateQuests();
    OnQuestCreatedEvent.Raise();
}

void QuestManager::ReportRewardEarned(int questID) {
    WorldModel::QuestMap& quests = GameData::Quests();
    const auto it = quests.find(questID);
    if (it == quests.end()) return;
    // Copied before the erase, which destroys the record that the completion report still needs.
    const engine::DateTime started = it->second.TimeStarted;
    const bool valid = it->second.TimeStartedIsValid();
    quests.erase(it);
    // Refills after the erase has freed the slot and before the removed event, so listeners find
    // the new set of quests.
    QuestInitializer();
    ReportingEventsManager::ReportQuestCompleted(questID, started, valid);
    OnQuestRemovedEvent.Raise();
}

void QuestManager::StarUp() {
    BoxManager::OpenLootBox(BoxCatalog::Boxes::StarUpBox);
    GameData::SetProgressStars(GameData::ProgressStars() + 1);
    // Unclaimed quests are dropped without their boxes. The cursor stays; CreateNewQuest lifts it
    // to the new cycle.
    GameData::Quests().clear();
    const int world = GameData::CurrentWorldID();
    if (const WorldModel* record = GameData::World(world); record && record->ProgressStars >= record->MaxStars())
        ReportingEventsManager::ReportWorldCompleted(world);
    // Each call starts at most one quest and the limit never exceeds three, so three calls fill
    // every slot.
    for (int i = 0; i < 3; ++i) QuestInitializer();
    OnQuestRemovedEvent.Raise();
    ReportingEventsManager::ReportStarEarned();
}

int QuestManager::CurrentCycleQuestsToStarUp() {
    const int world = GameData::CurrentWorldID();
    const int star = GameData::ProgressStars();
    // Takes the world's first row at this star or a higher one, so a star without its own row uses
    // the count of a later star.
    for (const auto& [key, count] : QuestCatalog::questsToStarUp())
        if (key.first == world && key.second >= star) return count;
    return 0;
}

int QuestManager::CurrentCycleCompletedQuests() {
    const std::optional<int> first = FirstQuestID(GameData::CurrentWorldID(), GameData::ProgressStars());
    if (!first) return 0;
    // A cursor still short of the cycle (no quest of it started yet) has claimed none.
    return std::max(0, GameData::MaxQuestID() - static_cast<int>(GameData::Quests().size()) - *first + 1);
}

bool QuestManager::CanStarUp() {
    const int needed = CurrentCycleQuestsToStarUp();
    // Without the first test, a cycle with no requirement would qualify at once, as 0 claims reach
    // 0.
    return needed > 0 && CurrentCycleCompletedQuests() >= needed;
}

// --- state quests, re-read

void QuestManager::CheckLevelQuests() {
    WorldModel::QuestMap& quests = GameData::Quests();
    if (!quests.empty()) {
        const ExportModel& exportStation = GameData::Export();
        const WorldModel::FactoryMap& factories = GameData::Factories();
        const WorldModel::CarrierMap& carriers = GameData::Carriers();
        const WorldModel::DockMap& docks = GameData::Docks();
        // The totals are computed once before the loop, since several quests may share them.
        int allShips = 0;
        for (const auto& [ord, dock] : docks) allShips += UnlockedShipLevels(dock);
        for (auto& [id, quest] : quests) {
            const int at = quest.AffectsID;
            switch (quest.Type) {
            case T::OwnTotalLevel:
                // An export at level 10, unlocked factories at 5 and 3, a carrier at 4 and ships
                // totalling 6 give 28.
                quest.ReachedValue =
                    exportStation.Level + UnlockedFactoryLevels(factories) + UnlockedCarrierLevels(carriers) + allShips;
                break;
            case T::OwnLevelExport: quest.ReachedValue = exportStation.Level; break;
            case T::OwnLevelFactories: quest.ReachedValue = UnlockedFactoryLevels(factories); break;
            case T::OwnLevelFactoryX: {
                const FactoryModel* factory = Find(factories, at);
                // A missing or locked factory sets the value to 0, so progress can fall as well as
                // rise.
                quest.ReachedValue = factory && factory->Unlocked() ? factory->Level : 0;
                break;
            }
            case T::OwnLevelCarriers: quest.ReachedValue = UnlockedCarrierLevels(carriers); break;
            case T::OwnLevelCarrierX: {
                const CarrierModel* carrier = Find(carriers, at);
                quest.ReachedValue = carrier && carrier->Unlocked() ? carrier->Level : 0;
                break;
            }
            case T::OwnLevelDeliveriesDock: quest.ReachedValue = allShips; break;
            case T::OwnLevelDeliveriesDockX: {
                const DockModel* dock = Find(docks, at);
                quest.ReachedValue = dock ? UnlockedShipLevels(*dock) : 0;
                break;
            }
            case T::OwnStarsWorldX: {
                // Here the affected id is a world id, not a position within the current world.
                const WorldModel* world = GameData::World(at);
                quest.ReachedValue = world ? world->ProgressStars : 0;
                break;
            }
            default: break;
            }
        }
    }
    OnQuestProgressEvent.Raise();
}

void QuestManager::CheckAutomationQuests() {
    WorldModel::QuestMap& quests = GameData::Quests();
    if (!quests.empty()) {
        const bool exportAutomated = GameData::Export().Managed();
        const WorldModel::FactoryMap& factories = GameData::Factories();
        const WorldModel::CarrierMap& carriers = GameData::Carriers();
        const WorldModel::DockMap& docks = GameData::Docks();
        int automatedShips = 0;
        for (const auto& [ord, dock] : docks) automatedShips += AutomatedShips(dock);
        const int automatedCarriers = static_cast<int>(
            std::count_if(carriers.begin(), carriers.end(), [](const auto& entry) { return entry.second.Managed(); }));
        // Factories count toward the automation total as soon as they are unlocked; no manager is
        // asked for.
        const int unlockedFactories =
            static_cast<int>(std::count_if(factories.begin(), factories.end(),
                                           [](const auto& entry) { return entry.second.Unlocked(); }));
        for (auto& [id, quest] : quests) {
            const int at = quest.AffectsID;
            switch (quest.Type) {
            case T::AutomateTotal:
                // An automated export, 4 automated ships, 2 automated carriers and 3 unlocked
                // factories give 10.
                quest.ReachedValue = (exportAutomated ? 1 : 0) + automatedShips + automatedCarriers + unlockedFactories;
                break;
            case T::AutomateExport: quest.ReachedValue = exportAutomated ? 1 : 0; break;
            case T::AutomateCarriers: quest.ReachedValue = automatedCarriers; break;
            case T::AutomateCarrierX: {
                const CarrierModel* carrier = Find(carriers, at);
                quest.ReachedValue = carrier && carrier->Managed() ? 1 : 0;
                break;
            }
            case T::AutomateDeliveriesDock: quest.ReachedValue = automatedShips; break;
            case T::AutomateDeliveriesDockX: {
                const DockModel* dock = Find(docks, at);
                quest.ReachedValue = dock ? AutomatedShips(*dock) : 0;
                break;
            }
            case T::UnlockDeliveriesDockX: {
                const DockModel* dock = Find(docks, at);
                quest.ReachedValue = dock ? UnlockedShips(*dock) : 0;
                break;
            }
            case T::UnlockFactoryX:
                // Unlike the carrier and dock cases, a missing factory record leaves the last
                // value standing instead of setting 0.
                if (const FactoryModel* factory = Find(factories, at)) quest.ReachedValue = factory->Unlocked() ? 1 : 0;
                break;
            case T::StageFactoryX:
                if (const FactoryModel* factory = Find(factories, at)) quest.ReachedValue = factory->Stage;
                break;
            default: break;
            }
        }
    }
    OnQuestProgressEvent.Raise();
}

void QuestManager::CheckBattleQuests() {
    WorldModel::QuestMap& quests = GameData::Quests();
    if (!HasKind(quests, T::CompleteBattleX)) return;
    // The value is a battle id, not a number of wins. A target of 12 is open at 11 and done at 12
    // or any higher id.
    const int completed = GameData::Battle().CompletedBattleID();
    for (auto& [id, quest] : quests)
        if (quest.Type == T::CompleteBattleX) quest.ReachedValue = completed;
    OnQuestProgressEvent.Raise();
}

void QuestManager::CheckMonumentQuests() {
    WorldModel::QuestMap& quests = GameData::Quests();
    if (!HasKind(quests, T::MonumentStage)) return;
    const WorldModel::MonumentMap& monuments = GameData::Monuments();
    for (auto& [id, quest] : quests)
        if (quest.Type == T::MonumentStage)
            if (const MonumentModel* monument = Find(monuments, quest.AffectsID))
                quest.ReachedValue = monument->CurrentStage;
    OnQuestProgressEvent.Raise();
}

// --- counter quests, summed

void QuestManager::ReportCoinsEarned(double amount) {
    if (Add(GameData::Quests(), T::EarnCoins, amount)) OnQuestProgressEvent.Raise();
    // The very first quest depends on the coin total, so earning coins has to trigger the refill.
    // This also re-reads the state quests on every coin report.
    QuestInitializer();
}

void QuestManager::ReportDeliveryReceived(int dockOrd, double amount) {
    WorldModel::QuestMap& quests = GameData::Quests();
    if (Add(quests, T::ReceiveAmountDeliveries, amount)) OnQuestProgressEvent.Raise();
    // The dock number must not be negative, or Add would drop the filter and credit the quests of
    // every dock.
    if (Add(quests, T::ReceiveAmountDeliveriesDockX, amount, dockOrd)) OnQuestProgressEvent.Raise();
}

void QuestManager::ReportFactoryProduced(int dockOrd, double amount) {
    WorldModel::QuestMap& quests = GameData::Quests();
    if (Add(quests, T::ProduceAmountFactories, amount)) OnQuestProgressEvent.Raise();
    if (Add(quests, T::ProduceAmountFactoryX, amount, dockOrd)) OnQuestProgressEvent.Raise();
}

void QuestManager::ReportOrderCompleted() {
    if (Add(GameData::Quests(), T::CompleteOrder, 1.0)) OnQuestProgressEvent.Raise();
}

void QuestManager::ReportCardsCollected(int amount) { AddEveryWorld(T::CollectAmountCards, amount); }
void QuestManager::ReportTokensSpent(int amount) { AddEveryWorld(T::SpendAmountTokens, amount); }
void QuestManager::ReportTokensEarned(int amount) { AddEveryWorld(T::EarnAmountTokens, amount); }
void QuestManager::ReportCardUggraded(int amount) { AddEveryWorld(T::UpgradeCard, amount); }
void QuestManager::ReportCardEvolved() { AddEveryWorld(T::EvolveCard, 1.0); }

// Adds to the counters, so running it twice for the same idle time would credit that time twice.
void QuestManager::ProcessIdleTimeForQuests() {
    const double seconds = IdleCashManager::IdleTimeClamped().TotalSeconds();
    const double factor = IdleCashManager::IdleFactor();
    const int world = GameData::CurrentWorldID();
    // The dock and factory maps are only read: the reports change quests.
    std::vector<int> docks;
    for (const auto& [ord, dock] : GameData::Docks()) docks.push_back(ord);
    for (const int dockOrd : docks) {
        // At 4 deliveries per second, a factor of 0.5 and 3600 seconds, the dock is credited with
        // 7200.
        ReportDeliveryReceived(dockOrd, IdleCashManager::DeliveriesPerformancePerSecond(world, dockOrd, false) *
                                            factor * seconds);
        const FactoryModel* factory = Find(GameData::Factories(), dockOrd);
        // Production counts at the lower of the two rates: a factory making 6 per second beside a
        // side rate of 4 is credited at 4. Locked factories get nothing.
        if (factory && factory->Unlocked())
            ReportFactoryProduced(dockOrd, std::min(IdleCashManager::FactoryPerformancePerSecond(world, dockOrd),
                                                    IdleCashManager::SidePerformanceTotal(world, dockOrd, false)) *
                                               factor * seconds);
    }
}

} // namespace vellora
