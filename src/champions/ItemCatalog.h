/*
 * Holds the text keys that name rewards, boxes and badges, as compile-time constants that need no
 * object. ItemManager compares them with a std::string, which compares the characters; comparing
 * two of these pointers with each other would compare addresses instead.
 */
#pragma once

namespace vellora {

// The item keys shared by rewards, the shop and the inventory. Sprites,
// names, grant animations and coin values come with the items.
class ItemCatalog {
public:
    ItemCatalog() = delete;

    // Each text equals its name; keys compare exactly.
    class Items {
    public:
        static constexpr const char* Coins = "Coins";
        // A sized key is a key of its own, not an amount of the plain one: the currency branches
        // of ItemManager::GrantReward match "Gems" and "Tokens" whole, so "GemsS" or "TokensL"
        // adds nothing there.
        static constexpr const char* InstantCoinsS = "InstantCoinsS";
        static constexpr const char* InstantCoinsM = "InstantCoinsM";
        static constexpr const char* InstantCoinsL = "InstantCoinsL";
        static constexpr const char* Tokens = "Tokens";
        static constexpr const char* TokensS = "TokensS";
        static constexpr const char* TokensM = "TokensM";
        static constexpr const char* TokensL = "TokensL";
        static constexpr const char* Gems = "Gems";
        static constexpr const char* GemsXS = "GemsXS";
        static constexpr const char* GemsS = "GemsS";
        static constexpr const char* GemsM = "GemsM";
        static constexpr const char* GemsL = "GemsL";
        static constexpr const char* GemsXL = "GemsXL";
        static constexpr const char* GemsXXL = "GemsXXL";
        static constexpr const char* Credibility = "Credibility";
        // GrantReward does not compare with the box keys here; it asks BoxCatalog whether a key is
        // a box.
        static constexpr const char* TutorialBox = "TutorialBox";
        static constexpr const char* SmallBox = "SmallBox";
        static constexpr const char* BigBox = "BigBox";
        static constexpr const char* MegaBox = "MegaBox";
        static constexpr const char* RoyalBox = "RoyalBox";
        static constexpr const char* NewChampBox = "NewChampBox";
        static constexpr const char* NewChampBoxV1 = "NewChampBoxV1";
        static constexpr const char* NewChampBoxV2 = "NewChampBoxV2";
        static constexpr const char* StarUpBox = "StarUpBox";
        static constexpr const char* ClassicPouch = "ClassicPouch";
        static constexpr const char* ChampionOffer = "ChampionOffer";
        // Each badge key is paired with its Rarity in ItemManager's table. A new badge key needs a
        // row there too, or granting it will not reach the badge counts.
        static constexpr const char* RarityBadgeCommon = "RarityBadgeCommon";
        static constexpr const char* RarityBadgeGreat = "RarityBadgeGreat";
        static constexpr const char* RarityBadgeRare = "RarityBadgeRare";
        static constexpr const char* RarityBadgeEpic = "RarityBadgeEpic";
        static constexpr const char* RarityBadgeLegendary = "RarityBadgeLegendary";
    };
};

} // namespace vellora
