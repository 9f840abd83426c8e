#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "champions/Rarity.h"

namespace vellora {
namespace engine {
class Sprite;
}
class CompanionModel;

// The companion rows (none are configured), their card and token tables and
// the ambient walk's timing.
class CompanionCatalog {
public:
    // Effect kinds; nothing reads them beyond copying them into records.
    enum class Type {
        DeliveryShips = 0,
        DeliveryPumps = 1,
        DeliveryMines = 2,
        Carrier = 3,
        Factory = 4,
        Export = 5,
        OrderGold = 6,
        OrderStars = 7,
        BoxStars = 8,
        BoxChampCardAmount = 9,
        PouchCompanionCardAmount = 10,
        PouchSpellCards = 11,
        GoldAdsRewards = 12,
        BoostAdsLonger = 13,
        NightSpeedFaster = 14,
    };

    struct Property {
        std::string Name;
        bool Upgradeable = false;
        CompanionCatalog::Type Type{};
        vellora::Rarity Rarity = vellora::Rarity::Common;
        std::string PrefabName;
    };

    // Seconds of one step of an ambient walk, and of a pause.
    static constexpr float sequenceAnimationMovementTime = 15.0f;
    static constexpr float sequenceAnimationIdleTime = 10.0f;
    static constexpr int maxLevel = 10;
    // What a missing level or rarity costs: never reachable.
    static constexpr int Unreachable = 2147483647;

    // Companion id -> row; empty.
    static const std::map<int, Property>& catalog();
    // The catalog's companions the player does not own yet, rebuilt when
    // the count no longer matches.
    static std::map<int, CompanionModel>& NotUnlockedCompanions();

    // Copies Name, Upgradeable, Type and Rarity of the model's row, when there is one.
    static void AddPropertyToModel(CompanionModel& model);
    // All cards of the rarity's table (Common for any other value).
    static int MaxCardsToCollect(Rarity rarity);
    // Cards needed to reach the level; Unreachable without a row or for a rarity outside 1-5.
    static int AmountCardsForLevel(int level, Rarity rarity);
    // Tokens needed to reach the level; Unreachable without a row.
    static int CostForLevel(int level);
    // The cards spent to reach the level: levels 2 up to it.
    static int64_t CumulatedCardsUntilLevel(int level, Rarity rarity);
    // Background and label sprite names of a card.
    static std::pair<std::string_view, std::string_view> GetCardSpriteNames(Rarity rarity, bool locked);
    static std::pair<const engine::Sprite*, const engine::Sprite*> GetCardSprites(Rarity rarity, bool locked);
    static std::string GetCompanionPrefab() { return "Piggy"; }
};

} // namespace vellora
