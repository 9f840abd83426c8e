#pragma once
#include <string>
#include <string_view>

#include "champions/rewards/GrantAnimationConfig.h"
#include "engine/Action.h"

namespace vellora {

namespace engine {
class Sprite;
}

// What an item looks like and is worth: its sprite, its display name, the
// flight to the HUD that follows a grant, the reward window's description
// and the coins of the instant-coins items. Lookups of a key outside the
// table never fail: no sprite name (the loader's fallback picture), no name,
// no flight, an hour count of 1.
//
//   image->sprite = ItemCatalog::GetSpriteForItem(ItemCatalog::Items::BigBox, true);
//   if (auto fly = ItemCatalog::GetAnimationForItem(key, amount)) fly();
class ItemCatalog {
public:
    ItemCatalog() = delete;

    // Each text equals its name; keys compare exactly.
    class Items {
    public:
        static constexpr const char* Coins = "Coins";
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
        static constexpr const char* RarityBadgeCommon = "RarityBadgeCommon";
        static constexpr const char* RarityBadgeGreat = "RarityBadgeGreat";
        static constexpr const char* RarityBadgeRare = "RarityBadgeRare";
        static constexpr const char* RarityBadgeEpic = "RarityBadgeEpic";
        static constexpr const char* RarityBadgeLegendary = "RarityBadgeLegendary";
    };

    // The base sprite name; empty for a key without one.
    static std::string GetSpriteNameForItem(std::string_view itemKey);
    // With `large`, the "_large" variant when the loader has it; otherwise
    // (and always without `large`) the base sprite or the fallback picture.
    static const engine::Sprite* GetSpriteForItem(std::string_view itemKey, bool large);
    // Any key starting with "NewChampBox" is a "New Champ Box"; empty when
    // the key has no name.
    static std::string GetItemName(std::string_view itemKey);
    // Hours of income an instant-coins item is worth: 4 (M), 24 (L), else 1.
    static int InstantCoinsTimeEq(std::string_view key);
    // The current world's income for those hours, at least the first trips'
    // worth while the income is below 10; doubled at night.
    static double InstantCoinsValue(std::string_view key);
    // The item's flight to the title bar or the footer's cards button with
    // at most 20 particles (the gem bundles their own counts); empty for an
    // item that does not fly. Runs on the reward flights when invoked.
    static engine::Action<> GetAnimationForItem(std::string_view itemKey, int animatedAmount);
    // The reward window's key, large sprite and title of the item; the rest
    // is the caller's.
    static GrantAnimationConfig GrantAnimationConfigForItem(const std::string& itemKey);
};

} // namespace vellora
