#pragma once
#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace vellora {

namespace engine {
class Sprite;
}

// The static description of every loot box: which item keys open, what a
// box may hold for the player's stars (its loot distribution), its chest
// sprites and its description. It rolls nothing itself (BoxManager does).
// Keys outside the table never fail: the empty distribution, no
// description, the "SmallBox" chest with a logged error.
//
//   BoxCatalog::LootDistribution d = BoxCatalog::LootDistributionForBox(BoxCatalog::Boxes::BigBox);
//   auto [base, lid, lidBackground] = BoxCatalog::GetBoxAnimationSprites(key);
class BoxCatalog {
public:
    BoxCatalog() = delete;

    // Box keys; each text equals its name. The same strings are item keys.
    class Boxes {
    public:
        static constexpr const char* SmallBox = "SmallBox";
        static constexpr const char* BigBox = "BigBox";
        static constexpr const char* MegaBox = "MegaBox";
        static constexpr const char* RoyalBox = "RoyalBox";
        static constexpr const char* NewChampBox = "NewChampBox";
        static constexpr const char* NewChampBoxV1 = "NewChampBoxV1";
        static constexpr const char* NewChampBoxV2 = "NewChampBoxV2";
        static constexpr const char* TutorialBox = "TutorialBox";
        static constexpr const char* StarUpBox = "StarUpBox";
        static constexpr const char* ClassicPouch = "ClassicPouch";

        // The keys of openable boxes, any key containing "NewChampBox"
        // among them; "ClassicPouch" is not one.
        static bool IsBox(std::string_view key);
    };

    // Hours between free boxes.
    static constexpr int freeBoxHours = 4;
    // At most this many champions receive cards from one box.
    static constexpr int maxCardsPerBox = 4;
    static constexpr int maxBadgesPerBox = 3;
    // The chance that a card slot goes to the least-collected champion.
    static constexpr float randomVsFill = 0.45f;

    enum class LootType {
        NewChampion = 0,
        ChampionPoints = 1,
        CommonBadge = 2,
        GreatBadge = 3,
        RareBadge = 4,
        EpicBadge = 5,
        LegendaryBadge = 6,
        Coins = 7,
        Gems = 8,
        Tokens = 9,
        // For companion cards; no box gives them.
        NewCompanion = 10,
        CompanionPoints = 11,
    };

    // One rolled piece of loot.
    struct LootReturnElement {
        BoxCatalog::LootType LootType = BoxCatalog::LootType::NewChampion;
        // Cards, coins, gems or tokens; 1 for a new champion and each badge.
        double Amount = 0.0;
        // The champion of NewChampion and ChampionPoints, else 0.
        int OptionalID = 0;
    };

    // What one box may hold, already scaled for the player's stars.
    struct LootDistribution {
        int TotalChampionCards = 0;
        float BadgeCommonChance = 0.0f;
        float BadgeGreatChance = 0.0f;
        float BadgeRareChance = 0.0f;
        float BadgeEpicChance = 0.0f;
        float BadgeLegendaryChance = 0.0f;
        float CoinsChance = 0.0f;
        // In units of the income per second (no factor of 60).
        std::pair<int, int> CoinsRangeMinutes{0, 0};
        float GemsChance = 0.0f;
        std::pair<int, int> GemsRangeAmount{0, 0};
        float TokensChance = 0.0f;
        std::pair<int, int> TokensRangeAmount{0, 0};
        int TotalCompanionCards = 0;
        float CompanionCommonChance = 0.0f;
        float CompanionGreatChance = 0.0f;
        float CompanionRareChance = 0.0f;
        float CompanionEpicChance = 0.0f;
        float CompanionLegendaryChance = 0.0f;

        // The coin range: the minutes times the income per second, at least 1500.
        std::pair<double, double> CoinsRangeAmount() const;
    };

    // The key contains "NewChampBox".
    static bool BoxShouldGrantNewChampion(std::string_view boxID);
    static bool BoxShouldGrantNewCompanion(std::string_view boxID);
    // A new distribution of the box for the current total of stars: cards and
    // tokens grow with the square root of the stars, and badge chances move
    // to lower rarities for players with few stars.
    static LootDistribution LootDistributionForBox(std::string_view ID);
    // The box's large icon (ItemCatalog).
    static const engine::Sprite* GetBoxSprite(std::string_view box);
    // The chest's base, lid and lid background.
    static std::array<const engine::Sprite*, 3> GetBoxAnimationSprites(std::string_view box);
    // In double quotes, which belong to the text; empty for other keys.
    static std::string GetBoxDescriptionText(std::string_view box);
};

} // namespace vellora
