#pragma once
#include <string>
#include <utility>
#include <vector>

#include "champions/Rarity.h"
#include "engine/OrderedMap.h"

namespace vellora {
namespace engine {
class Sprite;
}
class ChampionModel;

// The sixteen champions, the evolution tables and the card and token cost
// formulas. Evolve stages run from 0 to 15: stage 0 is the start, then three
// sub-stages for each rarity from Common to Legendary.
class ChampionCatalog {
public:
    ChampionCatalog() = delete;

    // One champion's row.
    class Property {
    public:
        float EconomyFactor = 0.0f; // station output multiplier per level
        float AttackFactor = 0.0f;
        float DefenseFactor = 0.0f;
        std::string Name;
        std::string PortraitName;
        std::string OutfitName; // key of the champion's character outfit
        int Stars = 0;          // total stars before boxes can hold the champion
    };

    // Champion id -> row, in id order.
    static const engine::OrderedMap<int, Property>& catalog();
    // Evolve stage -> the highest level reachable in it.
    static const engine::OrderedMap<int, int>& maxLevelPerEvolveStage();
    // The rarities in evolution order with their sub-stage counts.
    static const std::vector<std::pair<Rarity, int>>& AmountSubStageForRarity();

    static constexpr int MaxEvolve = 15;
    static constexpr int AbsoluteMaxLevel = 250;

    // (Common, 0) for stage 0 and for stages outside 1 to 15.
    static RarityStage ConvertEvolveStageToTuple(int evolveStage);

    struct EvolveCost {
        Rarity rarity = Rarity::Common;
        int badges = 0;
        friend bool operator==(const EvolveCost&, const EvolveCost&) = default;
    };
    // The badges an evolution to that stage costs: 1, 5 or 10 of its rarity
    // for its first, second or third sub-stage.
    static EvolveCost CostForEvolve(int stageToEvolveTo);
    // Cards an evolution to that stage costs: 10 (s + 1) (s + 2).
    static int AmountCardsForEvolveStage(int evolveStage);
    // The cards of stages 0 to s - 1.
    static int CumulatedCardsUntilEvolveStage(int evolveStage);
    // The cards of every stage of the table, 16320: what a champion can collect.
    static int MaxCardsToCollect();

    // The table's cap, or 250 for a stage outside it.
    static int MaxLevelPerEvolveStage(int evolveStage);
    struct MaxLevel {
        bool atStageCap = false;
        bool atAbsoluteCap = false;
        friend bool operator==(const MaxLevel&, const MaxLevel&) = default;
    };
    static MaxLevel IsAtMaxLevel(int level, int evolveStage);
    // Tokens to reach that level from the one below; level 1 costs nothing.
    static int TokenCostForLevel(int level);

    // The row's portrait; "GenericCharacter" for an id outside the catalog.
    static const engine::Sprite* GetChampionPortrait(int champID);
    static const engine::Sprite* GetBoostIconForChampionID(int champID);
    static constexpr const char* genericPortrait = "GenericCharacter";
    static constexpr const char* boostIcon = "IconBoostEconomy";

    // A fresh record for every catalog champion the current play mode does
    // not own, in catalog order. Refilled whenever its count no longer
    // matches the owned champions; kept as it is otherwise.
    static engine::OrderedMap<int, ChampionModel>& NotUnlockedChampions();

    // Copies the row of the model's id into the record; an id without a row
    // leaves the record's copies as they are.
    static void AddPropertyToModel(ChampionModel& model);
};

} // namespace vellora
