/*
 * Adds, counts, uses and grants items by key, choosing the path from the key's exact text or its
 * prefix. Badges go to a map by rarity and other stored keys to the item map, so the counting and
 * using methods see only the latter. GrantReward hands currencies and boxes to their managers and
 * sends just the badges through AddItemToInventory.
 */
#include "champions/items/ItemManager.h"

#include <array>
#include <utility>

#include "champions/boxes/BoxCatalog.h"
#include "champions/boxes/BoxManager.h"
#include "champions/ChampionManager.h"
#include "champions/items/ItemCatalog.h"
#include "core/economy/CurrencyManager.h"
#include "core/GameData.h"
#include "ui/BackgroundAnimationUI.h"

namespace vellora {
namespace {

using Items = ItemCatalog::Items;
using Play = void (BackgroundAnimationUI::*)(int);

struct Badge {
    std::string_view key;
    Rarity rarity;
    Play flight;
};
constexpr std::array<Badge, 5> kBadges = {{
    {Items::RarityBadgeCommon, Rarity::Common, &BackgroundAnimationUI::PlayCommonBadgeAnimationFooter},
    {Items::RarityBadgeGreat, Rarity::Great, &BackgroundAnimationUI::PlayGreatBadgeAnimationFooter},
    {Items::RarityBadgeRare, Rarity::Rare, &BackgroundAnimationUI::PlayRareBadgeAnimationFooter},
    {Items::RarityBadgeEpic, Rarity::Epic, &BackgroundAnimationUI::PlayEpicBadgeAnimationFooter},
    {Items::RarityBadgeLegendary, Rarity::Legendary, &BackgroundAnimationUI::PlayLegendaryBadgeAnimationFooter},
}};

// Matches the full key, unlike the prefix test in AddItemToInventory, so a null result is possible
// for a key that starts like a badge.
const Badge* FindBadge(std::string_view key) {
    for (const Badge& badge : kBadges)
        if (badge.key == key) return &badge;
    return nullptr;
}

// Plays at once and passes the amount on without a limit; without an animation object the grant
// still counts and only the flight is skipped.
void Fly(Play play, int amount) {
    if (BackgroundAnimationUI* flights = BackgroundAnimationUI::instance.get()) (flights->*play)(amount);
}

constexpr std::string_view kBadgePrefix = "RarityBadge";
constexpr std::string_view kInstantCoinsPrefix = "InstantCoins";

} // namespace

void ItemManager::AddItemToInventory(const std::string& itemKey, int amount) {
    if (std::string_view(itemKey).starts_with(kBadgePrefix)) {
        // An unknown badge key counts as a common badge.
        const Badge* badge = FindBadge(itemKey);
        GameData::RarityBadges()[badge ? badge->rarity : Rarity::Common] += amount;
        // Must follow the change above, so that the refresh works with the new badge count.
        ChampionManager::RefreshStateForUnlockedChampions();
        return;
    }
    GameData::Items()[itemKey] += amount;
}

void ItemManager::UseItemFromInventory(const std::string& itemKey) {
    // Badges are not in the item map, so a badge key normally ends here.
    if (!ItemIsInInventory(itemKey)) return;
    if (std::string_view(itemKey).starts_with(kInstantCoinsPrefix)) {
        CurrencyManager::AddIdleCoins(ItemCatalog::InstantCoinsValue(itemKey), false);
        // One item is used per call: a count of 3 becomes 2. A last item leaves an entry of 0,
        // which is why ItemIsInInventory tests the amount and not the presence of the key.
        GameData::Items()[itemKey] -= 1;
    } else if (BoxCatalog::Boxes::IsBox(itemKey)) {
        // The count is not lowered here, unlike in the coins branch; the whole opening is left to
        // BoxManager.
        BoxManager::OpenBoxFromInventory(itemKey);
    }
}

bool ItemManager::ItemIsInInventory(std::string_view itemKey) { return ItemAmountInInventory(itemKey) > 0; }

int ItemManager::ItemAmountInInventory(std::string_view itemKey) {
    const auto& items = GameData::Items();
    // Uses find and not operator[], so asking about an unknown key adds no entry to the saved
    // items.
    const auto it = items.find(std::string(itemKey));
    return it != items.end() ? it->second : 0;
}

void ItemManager::GrantReward(const Reward& reward) {
    const std::string& key = reward.key;
    if (BoxCatalog::Boxes::IsBox(key)) {
        // The amount is not read for boxes: a reward of 3 still makes a single call.
        BoxManager::OpenLootBox(key);
    } else if (key == Items::Gems) {
        CurrencyManager::AddGems(reward.amount);
        Fly(&BackgroundAnimationUI::PlayGemAnimationTitleBar, reward.amount);
    } else if (key == Items::Tokens) {
        CurrencyManager::AddTokens(reward.amount);
        Fly(&BackgroundAnimationUI::PlayStarTokenAnimationTitleBar, reward.amount);
    } else if (key == Items::Credibility) {
        CurrencyManager::AddCredibility(reward.amount);
    } else if (const Badge* badge = FindBadge(key)) {
        // Like the currencies, a broken amount (a malformed gift) takes no badges away.
        if (reward.amount <= 0) return;
        // FindBadge has already matched the exact key, so the fallback to a common badge is never
        // reached from here.
        AddItemToInventory(key, reward.amount);
        Fly(badge->flight, reward.amount);
    }
}

} // namespace vellora
