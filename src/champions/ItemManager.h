#pragma once
#include <string>

namespace vellora {

// The inventory's keyed rewards.
class ItemManager {
public:
    ItemManager() = delete;

    // A reward: an item key and an amount.
    struct Reward {
        std::string key;
        int amount = 0;
    };

    // A box key opens that box; "Gems", "Tokens" and "Credibility" add to the
    // currency; rarity badge keys go to the inventory; any other key, "Coins"
    // included, does nothing.
    static void GrantReward(const Reward& reward);
};

} // namespace vellora
