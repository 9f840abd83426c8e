/*
 * Turns a keyed reward into a change of the player's record. The key is tested for a box first,
 * then against the currencies, and last against the badge table, and the first match ends the
 * search.
 */
#include "champions/ItemManager.h"

#include "champions/BoxCatalog.h"
#include "champions/BoxManager.h"
#include "champions/ItemCatalog.h"
#include "core/GameData.h"

namespace vellora {
namespace {
bool BadgeRarity(const std::string& key, Rarity& rarity) {
    static const std::pair<const char*, Rarity> badges[] = {
        {ItemCatalog::Items::RarityBadgeCommon, Rarity::Common},
        {ItemCatalog::Items::RarityBadgeGreat, Rarity::Great},
        {ItemCatalog::Items::RarityBadgeRare, Rarity::Rare},
        {ItemCatalog::Items::RarityBadgeEpic, Rarity::Epic},
        {ItemCatalog::Items::RarityBadgeLegendary, Rarity::Legendary},
    };
    // Without a match the caller's rarity stays untouched, so it may be used only after a true
    // result.
    for (const auto& [name, r] : badges)
        if (key == name) {
            rarity = r;
            return true;
        }
    return false;
}
} // namespace

// The title-bar animations and the currency events join when the currencies
// and the reward flights exist; the amounts already land in the record.
void ItemManager::GrantReward(const Reward& reward) {
    Rarity rarity{};
    // Boxes come before the amount check: a box key opens one box whether the amount is 0 or 3.
    // For the rest, zero and negative amounts are dropped, so a reward cannot lower a balance.
    if (BoxCatalog::Boxes::IsBox(reward.key)) BoxManager::OpenLootBox(reward.key);
    else if (reward.amount <= 0) return;
    else if (reward.key == ItemCatalog::Items::Gems) GameData::SetGems(GameData::Gems() + reward.amount);
    else if (reward.key == ItemCatalog::Items::Tokens) GameData::SetTokens(GameData::Tokens() + reward.amount);
    else if (reward.key == ItemCatalog::Items::Credibility)
        GameData::SetCredibility(GameData::Credibility() + reward.amount);
    else if (BadgeRarity(reward.key, rarity)) GameData::RarityBadges()[rarity] += reward.amount;
}

} // namespace vellora
