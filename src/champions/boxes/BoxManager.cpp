/*
 * Rolls loot boxes, credits the rolled elements and keeps the free-box queue filled. Every box
 * comes in through OpenLootBox, whether it is asked for directly, held as an item or taken from
 * the queue. CreateBoxContent writes the roll into CurrentBoxContent, which BoxWindow::Open then
 * copies. Rolling changes no holdings: the window passes the elements back to
 * ProcessLootToInventory one at a time, and that call credits them. The badge table serves both
 * halves, giving the roll its order and the grant its item keys.
 */
#include "champions/boxes/BoxManager.h"

#include <algorithm>
#include <array>
#include <utility>

#include "champions/boxes/BoxWindow.h"
#include "champions/ChampionCatalog.h"
#include "champions/ChampionManager.h"
#include "champions/ChampionModel.h"
#include "champions/items/ItemCatalog.h"
#include "champions/items/ItemManager.h"
#include "core/economy/CurrencyManager.h"
#include "core/GameData.h"
#include "core/time/ServerTimeManager.h"
#include "engine/Random.h"
#include "services/NotificationManager.h"
#include "services/ReportingEventsManager.h"
#include "ui/BackgroundAnimationUI.h"

namespace vellora {

// Each roll replaces the whole value, so code that needs the elements for longer must copy them,
// as BoxWindow::Open does. ProcessLootToInventory still reads boxID from here for its reports.
engine::Static<BoxManager::BoxContent> BoxManager::CurrentBoxContent;

namespace {

using LootType = BoxCatalog::LootType;
using Element = BoxCatalog::LootReturnElement;

// Particles of the flights that follow coins, gems and tokens from a box.
constexpr int kCoinParticles = 25;
constexpr int kCurrencyParticles = 10;
constexpr double kFirstFreeBoxMinutes = 10.0;

// A non-null result also means that BoxWindow::instance is set. ProcessLootToInventory relies on
// this when it dereferences the window for badge flights.
BackgroundAnimationUI* Flights() {
    // Flights play only beside the box window, which shows what they bring.
    return BoxWindow::instance ? BackgroundAnimationUI::instance.get() : nullptr;
}

struct BadgeLoot {
    LootType type;
    const char* key;
};
// Rarest first, the order badges are rolled in.
constexpr std::array<BadgeLoot, 5> kBadgeLoot = {{
    {LootType::LegendaryBadge, ItemCatalog::Items::RarityBadgeLegendary},
    {LootType::EpicBadge, ItemCatalog::Items::RarityBadgeEpic},
    {LootType::RareBadge, ItemCatalog::Items::RarityBadgeRare},
    {LootType::GreatBadge, ItemCatalog::Items::RarityBadgeGreat},
    {LootType::CommonBadge, ItemCatalog::Items::RarityBadgeCommon},
}};

// A type that is not a badge gets 0, which the roll treats as impossible.
float BadgeChance(const BoxCatalog::LootDistribution& d, LootType type) {
    switch (type) {
    case LootType::LegendaryBadge: return d.BadgeLegendaryChance;
    case LootType::EpicBadge: return d.BadgeEpicChance;
    case LootType::RareBadge: return d.BadgeRareChance;
    case LootType::GreatBadge: return d.BadgeGreatChance;
    case LootType::CommonBadge: return d.BadgeCommonChance;
    default: return 0.0f;
    }
}

// Compares OptionalID whatever the element's type, so a NewChampion element also keeps that
// champion out of the card slots of the same box. Cards are rolled before badges and currencies,
// whose elements carry the default OptionalID of 0.
bool Served(const std::vector<Element>& elements, int championID) {
    return std::any_of(elements.begin(), elements.end(), [&](const Element& e) { return e.OptionalID == championID; });
}

// The owned champions below the maximum that no earlier slot served, in
// the order of the champion map.
std::vector<const ChampionModel*> CardCandidates(const std::vector<Element>& elements) {
    // The pointers refer to entries of the champion map itself, so the list must not be kept
    // across a change to that map.
    std::vector<const ChampionModel*> candidates;
    for (const auto& [id, champion] : GameData::Champions())
        if (!BoxManager::CardAlreadyAtMax(champion) && !Served(elements, id)) candidates.push_back(&champion);
    return candidates;
}

void Append(std::vector<Element>& elements, LootType type, double amount, int optionalID = 0) {
    Element e;
    e.LootType = type;
    e.Amount = amount;
    e.OptionalID = optionalID;
    elements.push_back(e);
}

} // namespace

// The roll has to come first, because the window copies CurrentBoxContent while opening; the other
// way round it would show the previous box.
void BoxManager::OpenLootBox(const std::string& boxID) {
    CreateBoxContent(boxID);
    if (BoxWindow::instance) BoxWindow::instance->Open();
}

void BoxManager::OpenBoxFromInventory(const std::string& boxID) {
    if (!ItemManager::ItemIsInInventory(boxID)) return;
    // Only the count goes down here. The key stays in the map at 0 after the last box, so its
    // presence alone does not mean a box is held.
    GameData::Items()[boxID] -= 1;
    OpenLootBox(boxID);
}

void BoxManager::CreateBoxContent(const std::string& boxID) {
    engine::Random& random = engine::Random::Shared();
    const BoxCatalog::LootDistribution d = BoxCatalog::LootDistributionForBox(boxID);
    CurrentBoxContent = BoxContent{boxID, {}};
    std::vector<Element>& elements = CurrentBoxContent.elements;

    if (BoxCatalog::BoxShouldGrantNewChampion(boxID))
        if (const auto unlockable = ChampionManager::UnlockableChampions()) {
            // The result indexes the list directly, so this relies on the integer Range leaving
            // out its upper bound. The champion is only noted here; it is unlocked when the
            // element is granted.
            const int index = random.Range(0, static_cast<int>(unlockable->size()));
            Append(elements, LootType::NewChampion, 1.0, (*unlockable)[index]);
        }

    const auto eligible = CardCandidates(elements);
    // With no eligible champion this is 0: the loop does not run, no card element is rolled and
    // the division by slots is never reached.
    const int slots = std::min(BoxCatalog::maxCardsPerBox, static_cast<int>(eligible.size()));
    int remaining = d.TotalChampionCards;
    for (int i = 0; i < slots && remaining >= 1; ++i) {
        int amount = remaining;
        if (i != slots - 1) {
            // With 40 cards and 4 slots the share is 10, so every slot but the last draws between
            // 5 and 15, cut to a whole number. Draws of 12, 7 and 14 leave 7, and the last slot
            // takes that rest so that the total comes out exact. The cap at remaining keeps a run
            // of high draws from exceeding the total; if it uses everything up, the loop ends
            // early.
            const float share = static_cast<float>(d.TotalChampionCards) / static_cast<float>(slots);
            amount = std::min(static_cast<int>(random.Range(0.5f * share, 1.5f * share)), remaining);
        }
        // Built anew for each slot, because the element appended in the previous round takes its
        // champion off the list. No champion gets two slots in one box.
        const auto candidates = CardCandidates(elements);
        if (candidates.empty()) break;
        const ChampionModel* pick = nullptr;
        // A higher randomVsFill makes the fill branch more likely. On a tie min_element returns
        // the first candidate, so the order of the champion map decides.
        if (random.Value() < BoxCatalog::randomVsFill) {
            // The least collected one fills up first.
            const auto least = std::min_element(candidates.begin(), candidates.end(), [](auto* a, auto* b) {
                return a->CumulatedAmount() < b->CumulatedAmount();
            });
            pick = *least;
        } else {
            pick = candidates[random.Range(0, static_cast<int>(candidates.size()))];
        }
        Append(elements, LootType::ChampionPoints, amount, pick->ID);
        remaining -= amount;
    }

    int badges = 0;
    for (const BadgeLoot& badge : kBadgeLoot) {
        // The cap counts badges won, not badges tried. Because the rarest are rolled first,
        // reaching it costs the player the more common ones: with a cap of 2, winning epic and
        // rare would leave great and common unrolled.
        if (badges >= BoxCatalog::maxBadgesPerBox) break;
        const float chance = BadgeChance(d, badge.type);
        // The random value is drawn before the chance is tested, so a badge with chance 0 still
        // uses up one number of the shared random source. Swapping the operands would shift the
        // results that follow.
        if (random.Value() < chance && chance > 0.0f) {
            Append(elements, badge.type, 1.0);
            ++badges;
        }
    }

    if (random.Value() < d.CoinsChance && d.CoinsChance > 0.0f) {
        const auto [min, max] = d.CoinsRangeAmount();
        // Linear between the two ends: a range of 100 to 300 and a random value of 0.25 give 150.
        // The amount keeps its fraction, and the grant adds it uncut.
        Append(elements, LootType::Coins, min + (max - min) * random.Value());
    }
    if (random.Value() < d.GemsChance && d.GemsChance > 0.0f)
        Append(elements, LootType::Gems, random.Range(d.GemsRangeAmount.first, d.GemsRangeAmount.second));
    if (random.Value() < d.TokensChance && d.TokensChance > 0.0f)
        Append(elements, LootType::Tokens, random.Range(d.TokensRangeAmount.first, d.TokensRangeAmount.second));
}

void BoxManager::ProcessLootToInventory(const BoxCatalog::LootReturnElement& loot) {
    BackgroundAnimationUI* flights = Flights();
    // Names the box rolled last, not one stored with the element.
    const std::string& boxID = CurrentBoxContent.boxID;
    switch (loot.LootType) {
    case LootType::NewChampion: ChampionManager::UnlockChampion(loot.OptionalID); return;
    case LootType::ChampionPoints:
        ChampionManager::AddCardsToChampion(loot.OptionalID, static_cast<int>(loot.Amount));
        return;
    case LootType::Coins:
        CurrencyManager::AddIdleCoins(loot.Amount, false);
        if (flights) flights->PlayCoinAnimationTitleBar(kCoinParticles);
        return;
    case LootType::Gems: {
        // Cut to a whole number once, so that the credited and the reported amount agree.
        const int amount = static_cast<int>(loot.Amount);
        CurrencyManager::AddGems(amount);
        if (flights) flights->PlayGemAnimationTitleBar(kCurrencyParticles);
        ReportingEventsManager::Resource::ReportGemsAdded(static_cast<float>(amount),
                                                          ReportingEventsManager::Resource::GemsSourceTypes::Boxes,
                                                          boxID);
        return;
    }
    case LootType::Tokens: {
        const int amount = static_cast<int>(loot.Amount);
        CurrencyManager::AddTokens(amount);
        if (flights) flights->PlayStarTokenAnimationTitleBar(kCurrencyParticles);
        ReportingEventsManager::Resource::ReportTokensAdded(static_cast<float>(amount),
                                                            ReportingEventsManager::Resource::TokensSourceTypes::Boxes,
                                                            boxID);
        return;
    }
    default: break;
    }
    // Reached only by types the switch does not handle. A type that is not in the badge table
    // either matches no entry and grants nothing.
    for (const BadgeLoot& badge : kBadgeLoot) {
        if (badge.type != loot.LootType) continue;
        // Each badge element holds exactly one badge.
        ItemManager::AddItemToInventory(badge.key, 1);
        if (flights)
            BoxWindow::instance->AddAnimationToExecutionStack(
                ItemCatalog::GetAnimationForItem(badge.key, static_cast<int>(loot.Amount)));
    }
}

bool BoxManager::CardAlreadyAtMax(const ChampionModel& champion) {
    return champion.EvolveStage == ChampionCatalog::MaxEvolve ||
           champion.CumulatedAmount() >= ChampionCatalog::MaxCardsToCollect();
}

bool BoxManager::FreeBoxReady() {
    const auto& boxes = GameData::FreeBoxes();
    return std::any_of(boxes.begin(), boxes.end(), [](const auto& box) { return box.Ready(); });
}

void BoxManager::HandleFreeBox() {
    // The ready times below are computed from server time, so the queue stays as it is until that
    // time is available.
    if (!ServerTimeManager::IsOnline()) return;
    const engine::DateTime now = ServerTimeManager::ServerTime();
    const double period = BoxCatalog::freeBoxHours * 3600.0;
    auto& boxes = GameData::FreeBoxes();
    if (boxes.empty()) {
        const bool firstEver = GameData::Data().Statistics.FreeBoxCounter == 0;
        boxes.emplace_back(now.AddSeconds(firstEver ? kFirstFreeBoxMinutes * 60.0 : period),
                           BoxCatalog::Boxes::SmallBox);
    }
    // Also runs right after the block above has added the first box, so one call can fill an empty
    // queue. With a four-hour period, a first-ever box at 12:10 puts the second at 16:10. If the
    // waiting box was ready at 08:00 and it is now 15:00, the later of 12:00 and 19:00 wins, so
    // the new box is a full period away from now.
    if (boxes.size() == 1)
        boxes.emplace_back(std::max(boxes.front().ReadyAt.AddSeconds(period), now.AddSeconds(period)),
                           BoxCatalog::Boxes::SmallBox);
}

void BoxManager::OpenFreeBox() {
    auto& boxes = GameData::FreeBoxes();
    const auto ready = std::find_if(boxes.begin(), boxes.end(), [](const auto& box) { return box.Ready(); });
    if (ready == boxes.end()) return;
    // Copied out because the erase below destroys the entry that the iterator points to.
    const std::string boxType = ready->BoxType;
    // Removed before the box opens: its window may reach the queue again.
    boxes.erase(ready);
    OpenLootBox(boxType);
    ReportingEventsManager::ReportFreeBox();
    HandleFreeBox();
    NotificationManager::ScheduleBoxNotificationExternal();
}

} // namespace vellora
