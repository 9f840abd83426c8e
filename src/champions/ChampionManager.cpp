/*
 * Changes the owned champion records in GameData and the stations they work at, and keeps the
 * cards that show them in step. An upgrade first tests its price, then changes the record,
 * refreshes the cards, has the idle cash worked out again and raises the events. An assignment is
 * stored on the station, not on the champion, so finding a champion's workplace means searching
 * the stations of the current world. The three card sets are built when they are asked for and
 * built again when their size no longer fits the champion counts.
 */
#include "champions/ChampionManager.h"

#include <algorithm>
#include <climits>
#include <string>

#include "battle/BattleCardUI.h"
#include "battle/BattleWindow.h"
#include "champions/ChampionAssignWindow.h"
#include "champions/ChampionCardFullUI.h"
#include "champions/ChampionCardSimpleUI.h"
#include "champions/ChampionCatalog.h"
#include "champions/ChampionModel.h"
#include "champions/ChampionUpgradeWindow.h"
#include "champions/CollectiblesWindow.h"
#include "core/boot/PrefabLoader.h"
#include "core/GameData.h"
#include "core/LogHelper.h"
#include "core/device/PlayerPrefs.h"
#include "core/economy/CurrencyManager.h"
#include "core/economy/IdleCashManager.h"
#include "core/media/AudioManager.h"
#include "engine/Static.h"
#include "production/locks/ProgressLockCatalog.h"
#include "progression/quests/QuestManager.h"
#include "services/ReportingEventsManager.h"

namespace vellora {
namespace {

// Holds cards for owned and not yet owned champions alike; the two sets below hold owned ones
// only.
engine::Static<ChampionManager::FullCards> preLoadedChampionCards;
engine::Static<ChampionManager::SimpleCards> preLoadedSimpleChampionCards;
engine::Static<ChampionManager::BattleCards> preLoadedBattleChampionCards;

constexpr const char* kFullCardPrefab = "ChampionCardFullPrefab";
constexpr const char* kSimpleCardPrefab = "ChampionCardSimplePrefab";
constexpr const char* kBattleCardPrefab = "BattleCardPrefab";

// Points at the live record, so writing through it changes GameData itself. Null for a champion
// that is not owned.
ChampionModel* Owned(int championID) {
    auto& champions = GameData::Champions();
    const auto it = champions.find(championID);
    return it != champions.end() ? &it->second : nullptr;
}

// A missing station reads as 0, the same as an empty one, so BoostOf treats both alike.
template <class Map>
int AssignedIn(const Map& map, int key) {
    const auto it = map.find(key);
    return it == map.end() ? 0 : it->second.AssignedChampionID;
}

// 1.0 is the neutral multiplier: an empty station or a champion that is not owned leaves the
// output as it is.
double BoostOf(int championID) {
    const ChampionModel* champion = championID != 0 ? Owned(championID) : nullptr;
    return champion ? champion->EconomyBoost() : 1.0;
}

// The station's champion field in the current world; null when the world
// has no such station.
int* StationChampionField(StationType type, int dockOrd) {
    // Generic because the three station maps hold different record types that share the
    // AssignedChampionID field.
    auto field = [dockOrd](auto& map) -> int* {
        const auto it = map.find(dockOrd);
        return it != map.end() ? &it->second.AssignedChampionID : nullptr;
    };
    switch (type) {
    case StationType::Delivery: return field(GameData::Docks());
    case StationType::Carrier: return field(GameData::Carriers());
    case StationType::Factory: return field(GameData::Factories());
    // A world has a single export, so dockOrd plays no part here.
    case StationType::Export: return &GameData::Export().AssignedChampionID;
    }
    return nullptr;
}

// Cards whose objects are gone (their window was rebuilt) count as missing,
// so the set is built again under the window that now exists.
template <class Set>
void DropDestroyed(Set& set) {
    // The ids are gathered first because erasing inside the loop would disturb the map being
    // walked.
    std::vector<int> gone;
    for (const auto& [id, card] : set)
        if (!card) gone.push_back(id);
    for (int id : gone) set.erase(id);
}

// Null when the prefab gives no object; the callers then leave that champion out of the set.
template <class Card>
Card* BuildCard(const char* prefab, engine::GameObject* parent) {
    engine::GameObject* go = PrefabLoader::LoadAndInstantiate(prefab, parent);
    return go ? go->GetComponent<Card>() : nullptr;
}

// A card already under the panel is left alone, so PreLoadedChampionCards can run this on every
// call.
void MoveUnder(engine::GameObject* card, engine::GameObject* panel) {
    if (card && panel && card->transform()->parent() != panel->transform())
        card->transform()->SetParent(panel->transform(), false);
}

// A set of one card per owned champion in its window's grid, built again
// when the owned count changed; empty while the window or the template
// loader is missing.
template <class Card, class Window, class Bind>
engine::OrderedMap<int, engine::Ref<Card>>& OwnedCardSet(engine::OrderedMap<int, engine::Ref<Card>>& cards,
                                                         Window* window, const char* prefab, Bind bind) {
    // Has to come before the size test: destroyed cards would still be counted and the stale set
    // would pass as complete.
    DropDestroyed(cards);
    const auto& owned = GameData::Champions();
    // Only the counts are compared. A changed level or stage does not rebuild the set;
    // RefreshCards updates the card in place.
    if (cards.size() == owned.size()) return cards;
    cards.clear();
    // The set stays empty here, so the sizes still differ and a later call tries again once the
    // window exists.
    if (!window || !PrefabLoader::instance) return cards;
    window->ChampionGridReset();
    for (const auto& [id, record] : owned)
        if (Card* card = BuildCard<Card>(prefab, window->championCardGrid.get())) {
            bind(*card, record);
            cards.Add(id, card);
        }
    return cards;
}

// The three views of a champion shown again from its owned record.
void RefreshCards(const ChampionModel& champion) {
    // Call this after the record has changed. The lookups may rebuild a set from GameData, and the
    // cards then show what the record holds at that moment. Find yields a pointer to a Ref, hence
    // two tests: one for the entry, one for the card behind it.
    if (auto* card = ChampionManager::PreLoadedChampionCards().Find(champion.ID); card && *card)
        (*card)->Init(champion, false, false);
    if (auto* card = ChampionManager::PreLoadedSimpleChampionCards().Find(champion.ID); card && *card) {
        (*card)->SetChampion(champion);
        (*card)->UpdateState();
    }
    if (auto* card = ChampionManager::PreLoadedBattleChampionCards().Find(champion.ID); card && *card)
        (*card)->Init(champion);
}

} // namespace

RarityStage ChampionManager::GetRarityForChampion(int championID) {
    const ChampionModel* champion = Owned(championID);
    return champion ? ChampionCatalog::ConvertEvolveStageToTuple(champion->EvolveStage) : RarityStage{};
}

// In stage 0 the cap is 5, so a level 5 champion gets false whatever the tokens, until it evolves.
// Otherwise the price tested is that of the next level, not the current one.
bool ChampionManager::CanLevelUpChampion(int championID) {
    const ChampionModel* champion = Owned(championID);
    if (!champion) return false;
    const ChampionCatalog::MaxLevel max = ChampionCatalog::IsAtMaxLevel(champion->Level, champion->EvolveStage);
    if (max.atStageCap || max.atAbsoluteCap) return false;
    return CurrencyManager::CanBuyWithTokens(ChampionCatalog::TokenCostForLevel(champion->Level + 1));
}

bool ChampionManager::CanEvolveChampion(int championID) {
    const ChampionModel* champion = Owned(championID);
    if (!champion || champion->EvolveStage >= ChampionCatalog::MaxEvolve) return false;
    // Both prices are those of the stage to be reached. Going from stage 0 to 1 takes one Common
    // badge and 60 cards.
    const ChampionCatalog::EvolveCost cost = ChampionCatalog::CostForEvolve(champion->EvolveStage + 1);
    const int cards = ChampionCatalog::AmountCardsForEvolveStage(champion->EvolveStage + 1);
    const auto& badges = GameData::RarityBadges();
    const auto held = badges.find(cost.rarity);
    // A rarity without an entry counts as holding no badges.
    return held != badges.end() && champion->Amount >= cards && held->second >= cost.badges;
}

// Counts champions, not upgrades: one that can both level up and evolve adds 1.
int ChampionManager::CanUpgradeChampionAmount() {
    int count = 0;
    for (const auto& [id, champion] : GameData::Champions())
        if (CanLevelUpChampion(id) || CanEvolveChampion(id)) ++count;
    return count;
}

// Adds one level at a time until the stage cap or the tokens stop it. From level 1 in stage 0 the
// levels cost 10, 10, 20 and 20, so 45 tokens reach level 4: three levels for 40.
ChampionManager::AffordableLevel ChampionManager::MaxAffordableLevel(int championID) {
    const ChampionModel* champion = Owned(championID);
    if (!champion) return {};
    const int cap = ChampionCatalog::MaxLevelPerEvolveStage(champion->EvolveStage);
    int levels = 0;
    long long cost = 0;
    for (int level = champion->Level; level < cap; ++level) {
        const long long withNext = cost + ChampionCatalog::TokenCostForLevel(level + 1);
        // The total is checked against INT_MAX before the cast, which would otherwise change the
        // price being tested.
        if (withNext > INT_MAX || !CurrencyManager::CanBuyWithTokens(static_cast<int>(withNext))) break;
        cost = withNext;
        ++levels;
    }
    return {champion->Level + levels, levels, static_cast<int>(cost)};
}

// Sums the levels after the current one: from level 1, three levels cost 10 + 10 + 20 = 40. The
// stage cap is not considered here. A total past INT_MAX is returned as INT_MAX.
int ChampionManager::NextXLevelCost(int championID, int levelsToBuy) {
    const ChampionModel* champion = Owned(championID);
    if (!champion || levelsToBuy < 1) return 0;
    long long cost = 0;
    // Widened first, since the level plus levelsToBuy could exceed an int.
    const long long last = static_cast<long long>(champion->Level) + levelsToBuy;
    // Beyond an int no price can be paid: stop adding there.
    for (long long level = champion->Level + 1LL; level <= last && cost < INT_MAX; ++level)
        cost += ChampionCatalog::TokenCostForLevel(static_cast<int>(std::min<long long>(level, INT_MAX)));
    return static_cast<int>(std::min<long long>(cost, INT_MAX));
}

// Scales today's values by new level over old level, which takes the three values to grow in
// proportion to the level. Four levels on top of level 8 give 12 / 8 = 1.5 times each value.
ChampionManager::Boosts ChampionManager::NextXLevelBoosts(int championID, int levelsToAdd) {
    const ChampionModel* champion = Owned(championID);
    if (!champion) return {};
    const double ratio =
        static_cast<double>(static_cast<float>(champion->Level + levelsToAdd) / static_cast<float>(champion->Level));
    return {champion->EconomyBoost() * ratio, champion->AttackPower() * ratio, champion->DefensePower() * ratio};
}

ChampionManager::Boosts ChampionManager::NextEvolveBoosts(int championID) {
    const ChampionModel* champion = Owned(championID);
    if (!champion) return {};
    const double s = champion->EvolveStage;
    // Each stage adds half of the base value, so the old stage's factor is divided out and the new
    // one multiplied in. Stage 0 to 1 gives 1.5 / 1 = 1.5, stage 1 to 2 gives 2 / 1.5, about 1.33.
    const double ratio = (1.0 + 0.5 * (s + 1.0)) / (1.0 + 0.5 * s);
    return {champion->EconomyBoost() * ratio, champion->AttackPower() * ratio, champion->DefensePower() * ratio};
}

// Gives nullopt instead of an empty list, so a list that is returned holds at least one id. A
// champion counts as soon as the stars equal its requirement.
std::optional<std::vector<int>> ChampionManager::UnlockableChampions() {
    std::vector<int> ids;
    const int stars = GameData::TotalStars();
    for (const auto& [id, champion] : ChampionCatalog::NotUnlockedChampions())
        if (champion.StarsNeededForDiscover <= stars) ids.push_back(id);
    if (ids.empty()) return std::nullopt;
    return ids;
}

ChampionManager::Workplace ChampionManager::ChampionAssignedSomewhere(int championID) {
    // 0 is every empty station's value, not a champion.
    if (championID == 0) return {};
    // The place is reported by the station's own DockOrd, and StationChampionField later uses that
    // number as the map key, so the two must agree.
    for (const auto& [ord, dock] : GameData::Docks())
        if (dock.AssignedChampionID == championID) return {StationType::Delivery, dock.DockOrd};
    for (const auto& [ord, carrier] : GameData::Carriers())
        if (carrier.AssignedChampionID == championID) return {StationType::Carrier, carrier.DockOrd};
    for (const auto& [ord, factory] : GameData::Factories())
        if (factory.AssignedChampionID == championID) return {StationType::Factory, factory.DockOrd};
    if (GameData::Export().AssignedChampionID == championID) return {StationType::Export, 0};
    return {};
}

// With the preference set, the values are hidden only while all three windows exist and the
// collectibles window is open.
bool ChampionManager::ShowChampMultValues() {
    if (!SaveGameManager::PlayerPrefs::ChampCardMultDisabled()) return true;
    return !CollectiblesWindow::instance || !ChampionUpgradeWindow::instance || !ChampionAssignWindow::instance ||
           !CollectiblesWindow::instance->IsOpen();
}

int ChampionManager::ChampionLevel(int championID) {
    const ChampionModel* champion = Owned(championID);
    return champion ? champion->Level : 0;
}

// Looks in the world given by id, unlike the assignment methods, which work on the current world.
// An unknown world gives 1.0.
double ChampionManager::GetEconomyBoostForDeliveryShip(int worldID, int dockOrd) {
    const WorldModel* world = GameData::World(worldID);
    return world ? BoostOf(AssignedIn(world->Docks, dockOrd)) : 1.0;
}

double ChampionManager::GetEconomyBoostForCarrier(int worldID, int dockOrd) {
    const WorldModel* world = GameData::World(worldID);
    return world ? BoostOf(AssignedIn(world->Carriers, dockOrd)) : 1.0;
}

double ChampionManager::GetEconomyBoostForFactory(int worldID, int dockOrd) {
    const WorldModel* world = GameData::World(worldID);
    return world ? BoostOf(AssignedIn(world->Factories, dockOrd)) : 1.0;
}

double ChampionManager::GetEconomyBoostForExport(int worldID) {
    const WorldModel* world = GameData::World(worldID);
    return world ? BoostOf(world->Export.AssignedChampionID) : 1.0;
}

// World 2, dock 3 needs level (2 + 3) * 10 - 30 = 20 for delivery and 10 * 2 - 5 = 15 for the
// carrier. The export of world 3 needs 20. Results below 1 are raised to 1, as for the carrier of
// dock 1, and a factory always needs 1.
int ChampionManager::GetLevelForAutomation(StationType station, int worldID, int dockOrd) {
    switch (station) {
    case StationType::Delivery: return worldID == 1 ? 1 : std::max((worldID + dockOrd) * 10 - 30, 1);
    case StationType::Carrier: return std::max((worldID * 10 - 10) * (dockOrd - 1) - 5, 1);
    case StationType::Export: return std::max(worldID * 10 - 10, 1);
    default: return 1;
    }
}

void ChampionManager::UnlockChampion(int championID) {
    LogHelper::Log("Unlock Champion " + std::to_string(championID), engine::Color(1, 0, 1));
    auto& notOwned = ChampionCatalog::NotUnlockedChampions();
    ChampionModel* found = notOwned.Find(championID);
    if (!found) return;
    found->New = true;
    auto& champions = GameData::Champions();
    if (champions.contains(championID)) return;
    // Copied by value because found points into the map that the next line erases from.
    const ChampionModel record = *found;
    // Moving the record from one map to the other keeps the sum of their sizes, so neither the
    // list of champions not yet owned nor the full cards are rebuilt for it.
    notOwned.erase(championID);
    champions.insert_or_assign(championID, record);

    // The size already includes the new champion. The first one starts at delivery dock 1, the
    // second at the export and the third at the carrier of dock 1. AssignChampion accepts owned
    // champions only, so this has to follow the insertion.
    switch (champions.size()) {
    case 1: AssignChampion(championID, StationType::Delivery, 1); break;
    case 2: AssignChampion(championID, StationType::Export, 0); break;
    case 3: AssignChampion(championID, StationType::Carrier, 1); break;
    default: break;
    }
    ChampionModel& champion = champions.at(championID);
    // The new-champion badge only once champions can be assigned.
    champion.New = ProgressLockCatalog::CanAssignChampion();

    RefreshCards(champion);
    // The full card already exists and still hangs in the panel for champions not owned, so it is
    // moved by hand.
    if (CollectiblesWindow::instance)
        if (auto* card = PreLoadedChampionCards().Find(championID); card && *card)
            MoveUnder((*card)->gameObject(), CollectiblesWindow::instance->unlockedContentPanel.get());
    ReportingEventsManager::ReportChampionUnlock(championID);
}

void ChampionManager::AddCardsToChampion(int championID, int cardsAmount) {
    ChampionModel* champion = Owned(championID);
    if (cardsAmount <= 0 || !champion) return;
    const int max = ChampionCatalog::MaxCardsToCollect();
    const int cumulated = champion->CumulatedAmount();
    // Only the room that is left is filled: with 16300 of 16320 collected, 50 new cards become 20.
    // The sum is widened so that a huge amount cannot overflow.
    if (static_cast<long long>(cardsAmount) + cumulated >= max) cardsAmount = max - cumulated;
    // A champion already past the maximum (an old or edited save) takes none
    // rather than losing cards.
    if (cardsAmount <= 0) return;
    champion->Amount += cardsAmount;
    if (auto* card = PreLoadedChampionCards().Find(championID); card && *card) (*card)->Init(*champion, false, false);
    // Reports the cards really added, after the trimming above.
    QuestManager::ReportCardsCollected(cardsAmount);
}

void ChampionManager::LevelUpChampion(int championID, int levelsToBuy) {
    // No levels cost nothing and would pass the token test; fewer would lower the level.
    if (levelsToBuy < 1) return;
    // Worked out before the level is raised, because the price starts from the record's current
    // level.
    const int cost = NextXLevelCost(championID, levelsToBuy);
    ChampionModel* champion = Owned(championID);
    if (!champion || !CurrencyManager::CanBuyWithTokens(cost)) return;
    champion->Level += levelsToBuy;
    RefreshCards(*champion);
    CurrencyManager::ReduceTokens(cost);
    QuestManager::ReportCardUggraded(levelsToBuy);
    QuestManager::CheckAutomationQuests();
    ReportingEventsManager::Resource::ReportPurchaseWithTokens(
        static_cast<float>(cost), ReportingEventsManager::Resource::TokensSinkTypes::ChampionUpgrade,
        "Champion" + std::to_string(championID));
    IdleCashManager::CalculateIdleCashPerSecond(0);
    // Raised after the record, the tokens and the idle cash have been updated, so listeners do not
    // read the old level or token count.
    OnChampionUpgradedEvent.Raise();
    OnChampionValueDisplayChangedEvent.Raise();
    ReportingEventsManager::ReportChampionLevelUp(championID);
}

void ChampionManager::EvolveChampion(int championID) {
    // This test also guarantees that the champion is owned and that its badge entry exists, which
    // the lines below rely on.
    if (!CanEvolveChampion(championID)) return;
    ChampionModel& champion = *Owned(championID);
    // Raised before the prices are worked out, so that they match the ones CanEvolveChampion
    // tested for the stage above. Paying first would need EvolveStage + 1 in both calls.
    champion.EvolveStage += 1;
    const ChampionCatalog::EvolveCost cost = ChampionCatalog::CostForEvolve(champion.EvolveStage);
    GameData::RarityBadges()[cost.rarity] -= cost.badges;
    champion.Amount -= ChampionCatalog::AmountCardsForEvolveStage(champion.EvolveStage);
    RefreshCards(champion);
    QuestManager::ReportCardEvolved();
    IdleCashManager::CalculateIdleCashPerSecond(0);
    OnChampionUpgradedEvent.Raise();
    // Badges are shared between champions, so spending them can change what the other cards may
    // offer.
    RefreshStateForUnlockedChampions();
    OnChampionValueDisplayChangedEvent.Raise();
    if (CollectiblesWindow::instance && CollectiblesWindow::instance->IsOpen())
        CollectiblesWindow::instance->UpdateBadges();
    ReportingEventsManager::ReportChampionEvolve(championID);
}

void ChampionManager::AssignChampion(int championID, StationType type, int dockOrd) {
    // Dock numbers start at 1, so 0 means that the caller gave none. The export has no dock and is
    // let through.
    if (type != StationType::Export && dockOrd == 0) {
        // The gap after the dash is a no-break space.
        LogHelper::LogError("Champion Assign \xE2\x80\x93\xC2\xA0MISSING dockOrd!");
        return;
    }
    // Champions that are not owned are ignored without a log entry.
    if (!Owned(championID)) return;
    int* field = StationChampionField(type, dockOrd);
    if (!field) {
        LogHelper::LogWarning("Champion Assign: the current world has no such station (" +
                              std::to_string(static_cast<int>(type)) + ", dock " + std::to_string(dockOrd) +
                              "). Nothing assigned.");
        return;
    }
    AudioManager::Play(AudioManager::Type::ChampionSelect);
    // Looked up before the new station is written. Afterwards the search could find the new place
    // first and the removal would clear it instead of the old one.
    const Workplace where = ChampionAssignedSomewhere(championID);
    // Keeps a champion at one station at a time, and skips the removal when it already works here.
    // A different champion at the target is simply overwritten and is then without a station. A
    // move raises the assigned event twice, once for leaving and once for arriving.
    if (!(where.station == type && where.dockOrd == dockOrd)) RemoveChampionFromOtherStation(championID);
    *field = championID;
    QuestManager::CheckAutomationQuests();
    IdleCashManager::CalculateIdleCashPerSecond(0);
    OnEconomyChampionAssignedEvent.Raise();
}

void ChampionManager::RemoveChampionFromOtherStation(int championID) {
    if (!Owned(championID)) return;
    const Workplace where = ChampionAssignedSomewhere(championID);
    // Without a station nothing changes, so no recalculation and no event follow.
    if (!where.station) return;
    if (int* field = StationChampionField(*where.station, where.dockOrd)) *field = 0;
    IdleCashManager::CalculateIdleCashPerSecond(0);
    OnEconomyChampionAssignedEvent.Raise();
}

void ChampionManager::RemoveNewFlagFromChampion(int championID) {
    if (ChampionModel* champion = Owned(championID)) champion->New = false;
}

void ChampionManager::RefreshStateForUnlockedChampions() {
    for (auto& [id, card] : PreLoadedChampionCards())
        if (card) card->StateCheck();
    // Read as it is: no rebuild from here.
    for (auto& [id, card] : preLoadedBattleChampionCards)
        if (card) card->UpdateChampion();
}

void ChampionManager::ReportChampionValueDisplayChanged() { OnChampionValueDisplayChangedEvent.Raise(); }

// The second and third calls are made for their effect alone: each builds its set if its window
// exists.
ChampionManager::FullCards& ChampionManager::TriggerPreLoad() {
    FullCards& cards = PreLoadedChampionCards();
    PreLoadedSimpleChampionCards();
    PreLoadedBattleChampionCards();
    return cards;
}

ChampionManager::FullCards& ChampionManager::PreLoadedChampionCards() {
    FullCards& cards = preLoadedChampionCards;
    DropDestroyed(cards);
    auto& notOwned = ChampionCatalog::NotUnlockedChampions();
    const auto& owned = GameData::Champions();
    CollectiblesWindow* window = CollectiblesWindow::instance.get();
    // The full set covers both groups, so the sizes are compared with their sum. An unlock leaves
    // that sum unchanged; cards dropped as destroyed make it differ.
    if (cards.size() != notOwned.size() + owned.size()) {
        cards.clear();
        if (window && PrefabLoader::instance) {
            // Runs before the new cards are built, so that it does not touch them.
            window->PanelReset();
            const int stars = GameData::TotalStars();
            auto build = [&cards](const ChampionModel& record, engine::GameObject* panel) {
                ChampionCardFullUI* card = BuildCard<ChampionCardFullUI>(kFullCardPrefab, panel);
                if (!card) return;
                card->Init(record, false, false);
                card->ActivateClickFunction();
                cards.Add(record.ID, card);
            };
            for (const auto& [id, record] : owned) build(record, window->unlockedContentPanel.get());
            // A champion that needs 4 stars goes to the locked panel at 3 stars and to the
            // findable one at 4.
            for (const auto& [id, record] : notOwned)
                build(record, stars < record.StarsNeededForDiscover ? window->lockedContentPanel.get()
                                                                    : window->notFoundContentPanel.get());
        }
    }
    // Stars reached since: the card moves to the findable ones.
    if (window) {
        const int stars = GameData::TotalStars();
        // Runs on each call, also when nothing was rebuilt, because the star count can grow while
        // the set stays the same size. Cards are moved in this direction only, not back to the
        // locked panel.
        for (const auto& [id, record] : notOwned)
            if (record.StarsNeededForDiscover <= stars)
                if (auto* card = cards.Find(id); card && *card)
                    MoveUnder((*card)->gameObject(), window->notFoundContentPanel.get());
    }
    return cards;
}

// SetChampion comes first because UpdateState picks the state from the stored champion.
ChampionManager::SimpleCards& ChampionManager::PreLoadedSimpleChampionCards() {
    return OwnedCardSet(preLoadedSimpleChampionCards, ChampionAssignWindow::instance.get(), kSimpleCardPrefab,
                        [](ChampionCardSimpleUI& card, const ChampionModel& record) {
                            card.SetChampion(record);
                            card.UpdateState();
                        });
}

ChampionManager::BattleCards& ChampionManager::PreLoadedBattleChampionCards() {
    return OwnedCardSet(preLoadedBattleChampionCards, BattleWindow::instance.get(), kBattleCardPrefab,
                        [](BattleCardUI& card, const ChampionModel& record) { card.Init(record); });
}

} // namespace vellora
