#pragma once
#include <string>
#include <string_view>

namespace vellora {

// The inventory of the current play mode and the one entry point that
// grants a keyed reward. Rarity badges live in their own map
// (GameData::RarityBadges), every other key in the item map
// (GameData::Items), whose counts are not clamped.
//
//   ItemManager::GrantReward({ItemCatalog::Items::BigBox, 1});   // rolls and opens one box
//   if (ItemManager::ItemIsInInventory(key)) ItemManager::UseItemFromInventory(key);
class ItemManager {
public:
    ItemManager() = delete;

    // A reward: an item key and an amount.
    struct Reward {
        std::string key;
        int amount = 0;
    };

    // Badge keys raise their rarity's badge count and refresh what the
    // champions can evolve; any other key is counted in the item map.
    static void AddItemToInventory(const std::string& itemKey, int amount);
    // Consumes one held item: instant coins are cashed, boxes opened;
    // nothing for an item not held or without a use.
    static void UseItemFromInventory(const std::string& itemKey);
    static bool ItemIsInInventory(std::string_view itemKey);
    // 0 when absent; badges are not counted here.
    static int ItemAmountInInventory(std::string_view itemKey);
    // A box key opens exactly one box; "Gems", "Tokens" and "Credibility"
    // go through the currencies, gems and tokens flying to the title bar;
    // badge keys go to the inventory and fly to the footer. The flights get
    // the amount itself as their particle count. Any other key, "Coins"
    // included (callers grant coins themselves), does nothing.
    static void GrantReward(const Reward& reward);
};

} // namespace vellora
