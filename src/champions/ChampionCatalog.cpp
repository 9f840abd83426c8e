/*
 * Holds the fixed champion table and turns evolve stages and levels into rarities, level caps and
 * prices in cards, badges and tokens. The card formulas build on one another, from the price of
 * one stage up to the total a champion can collect. Two results are kept between calls: that
 * total, and the records of the champions not yet owned, whose count is compared with GameData on
 * each request.
 */
#include "champions/ChampionCatalog.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "champions/ChampionModel.h"
#include "core/GameData.h"
#include "core/media/SpriteLoader.h"
#include "engine/Static.h"

namespace vellora {
namespace {

// Handed out by reference, so a caller that erases a record changes this cache itself.
engine::Static<engine::OrderedMap<int, ChampionModel>> notUnlockedChampions;
// 0 until first computed.
engine::Static<int> maxCardsToCollect = 0;

// Towards zero, held inside the int range (levels of an edited save can be
// anything).
int Trunc(float value) {
    // The negated comparison also catches NaN, which becomes 0; a value at or below INT_MIN
    // becomes INT_MIN.
    if (!(value > static_cast<float>(INT_MIN))) return value != value ? 0 : INT_MIN;
    // INT_MAX has no exact float and rounds up to 2147483648, hence >=. The next smaller float,
    // 2147483520, still fits the cast below.
    if (value >= static_cast<float>(INT_MAX)) return INT_MAX;
    return static_cast<int>(value);
}

int Clamped(long long value) { return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX)); }

// toStage itself is not counted; a toStage at or below fromStage gives 0.
int SumOfCardsForStages(int fromStage, int toStage) {
    int sum = 0;
    for (int k = fromStage; k < toStage; ++k) sum += ChampionCatalog::AmountCardsForEvolveStage(k);
    return sum;
}

} // namespace

// Built once, on the first call. The order of the rows is also the order in which
// NotUnlockedChampions lists its records.
const engine::OrderedMap<int, ChampionCatalog::Property>& ChampionCatalog::catalog() {
    // Portrait and outfit keys differ for some rows; they stand as the art names them.
    static const engine::OrderedMap<int, Property> rows = [] {
        engine::OrderedMap<int, Property> m;
        auto row = [&m](int id, const char* name, const char* portrait, const char* outfit, float economy, float attack,
                        float defense, int stars) {
            // Property declares its numbers before its names, so the order here differs from the
            // arguments of row.
            m.Add(id, Property{economy, attack, defense, name, portrait, outfit, stars});
        };
        row(1, "Painter Tazzo", "tazzo_512x512", "tazzo", 6, 2, 2, 0);
        row(2, "Mrs Talky", "nubrek_512x512", "nubrek", 4, 4, 2, 0);
        row(3, "Zemrod Red", "zemrod_512x512", "zemrod", 4, 2, 4, 0);
        row(4, "Fulvex Arrr", "Fulvex_512x512", "fulvex", 4, 4, 4, 1);
        row(5, "Cultural Learner", "kimzel_512x512", "kimzel", 6, 3, 3, 2);
        row(6, "Quessa Blade", "saffrix_512x512", "saffrix", 2, 6, 4, 3);
        row(7, "Mr Treasure", "sorvell_512x512", "palduk", 4, 4, 7, 4);
        row(8, "Dravik Smarthead", "mubrax_512x512", "dravik", 11, 2, 2, 5);
        row(9, "Sphinx", "ustrel_512x512", "ustrel", 5, 5, 5, 6);
        row(10, "Nimrath", "nimrath_512x512", "nimrath", 4, 6, 8, 7);
        row(11, "Ulvaro Emperor", "fenzoa_512x512", "loxtar", 6, 6, 6, 8);
        row(12, "Mary", "belquin_512x512", "belquin", 8, 5, 5, 10);
        row(13, "Yelva Crest", "jilvox_512x512", "tivvet", 4, 10, 6, 12);
        row(14, "Rombul", "pardimo_512x512", "rombul", 6, 5, 9, 13);
        row(15, "Compu Nerd", "wexnor_512x512", "zeppik", 15, 3, 4, 15);
        row(16, "Golden Man", "plimzO_512x512", "plimzo", 2, 11, 9, 17);
        return m;
    }();
    return rows;
}

// ConvertEvolveStageToTuple walks this list front to back, so the order is part of the rule. The
// counts add up to 15, the same as MaxEvolve.
const std::vector<std::pair<Rarity, int>>& ChampionCatalog::AmountSubStageForRarity() {
    static const std::vector<std::pair<Rarity, int>> table = {
        {Rarity::Common, 3}, {Rarity::Great, 3}, {Rarity::Rare, 3}, {Rarity::Epic, 3}, {Rarity::Legendary, 3}};
    return table;
}

// MaxCardsToCollect runs over these keys, so adding or removing a stage also changes how many
// cards a champion can collect.
const engine::OrderedMap<int, int>& ChampionCatalog::maxLevelPerEvolveStage() {
    static const engine::OrderedMap<int, int> table = {{0, 5},    {1, 10},   {2, 15},   {3, 20},  {4, 30},   {5, 40},
                                                       {6, 50},   {7, 70},   {8, 85},   {9, 100}, {10, 120}, {11, 140},
                                                       {12, 160}, {13, 190}, {14, 220}, {15, 250}};
    return table;
}

// Takes the sub-stage counts off until the rest falls inside a rarity. Stage 5 starts with rest 4,
// Common takes 3 and leaves 1, which lies in Great: (Great, 2).
RarityStage ChampionCatalog::ConvertEvolveStageToTuple(int evolveStage) {
    if (evolveStage <= 0) return {Rarity::Common, 0};
    int rest = evolveStage - 1;
    for (const auto& [rarity, count] : AmountSubStageForRarity()) {
        if (rest - count < 0) return {rarity, rest + 1};
        rest -= count;
    }
    return {Rarity::Common, 0};
}

// Stage 4 is (Great, 1) and costs one Great badge; stage 3 is (Common, 3) and costs ten Common
// ones.
ChampionCatalog::EvolveCost ChampionCatalog::CostForEvolve(int stageToEvolveTo) {
    const RarityStage stage = ConvertEvolveStageToTuple(stageToEvolveTo);
    const int badges = stage.subStage == 1 ? 1 : stage.subStage == 2 ? 5 : 10;
    return {stage.rarity, badges};
}

int ChampionCatalog::AmountCardsForEvolveStage(int evolveStage) {
    // In single precision, as the card counts have always been worked out.
    const float next = static_cast<float>(evolveStage + 1);
    // Stage 3 has next = 4, so 16 + 4 = 20 and the price is 200 cards.
    return Clamped(10LL * Trunc((std::pow(next, 2.0f) + next) * 10.0f / 10.0f));
}

int ChampionCatalog::CumulatedCardsUntilEvolveStage(int evolveStage) {
    // The upper bound keeps the loop short for a huge stage; at 16 the sum already covers stages 0
    // to 15. For stage 3 it is 20 + 60 + 120 = 200.
    return SumOfCardsForStages(0, std::min(evolveStage, MaxEvolve + 1));
}

int ChampionCatalog::MaxCardsToCollect() {
    if (maxCardsToCollect == 0) {
        int sum = 0;
        for (const auto& [stage, level] : maxLevelPerEvolveStage()) sum += AmountCardsForEvolveStage(stage);
        maxCardsToCollect = sum;
    }
    return maxCardsToCollect;
}

int ChampionCatalog::MaxLevelPerEvolveStage(int evolveStage) {
    return maxLevelPerEvolveStage().GetValueOr(evolveStage, AbsoluteMaxLevel);
}

// At level 20 in stage 3 only the stage cap is reached; in stage 15 both caps are 250 and are
// reached together.
ChampionCatalog::MaxLevel ChampionCatalog::IsAtMaxLevel(int level, int evolveStage) {
    return {level >= MaxLevelPerEvolveStage(evolveStage), level >= AbsoluteMaxLevel};
}

int ChampionCatalog::TokenCostForLevel(int level) {
    // Single precision, truncated at each step.
    const float l = static_cast<float>(level);
    // For level 10, 10^1.4 is about 25.1, so a is 2 and b is (10 + 2) / 2 = 6: 60 tokens. For
    // level 1 both steps truncate to 0.
    const int a = Trunc(std::pow(l, 1.4f) / 10.0f);
    const int b = Trunc((l + static_cast<float>(a)) * 5.0f / 10.0f);
    return Clamped(static_cast<long long>(b) * 10);
}

const engine::Sprite* ChampionCatalog::GetChampionPortrait(int champID) {
    const Property* row = catalog().Find(champID);
    return SpriteLoader::GetSpriteByName(row ? row->PortraitName : genericPortrait, true);
}

const engine::Sprite* ChampionCatalog::GetBoostIconForChampionID(int) {
    return SpriteLoader::GetSpriteByName(boostIcon, true);
}

engine::OrderedMap<int, ChampionModel>& ChampionCatalog::NotUnlockedChampions() {
    const auto& owned = GameData::Champions();
    // Signed, so that more owned champions than rows give a negative number instead of wrapping
    // round.
    const long long expected = static_cast<long long>(catalog().size()) - static_cast<long long>(owned.size());
    if (static_cast<long long>(notUnlockedChampions.size()) != expected) {
        notUnlockedChampions.clear();
        for (const auto& [id, row] : catalog())
            if (!owned.contains(id)) notUnlockedChampions.Add(id, ChampionModel(id));
    }
    return notUnlockedChampions;
}

// The portrait name is not copied; GetChampionPortrait looks it up by id.
void ChampionCatalog::AddPropertyToModel(ChampionModel& model) {
    const Property* row = catalog().Find(model.ID);
    if (!row) return;
    model.Name = row->Name;
    model.EconomyFactor = row->EconomyFactor;
    model.AttackFactor = row->AttackFactor;
    model.DefenseFactor = row->DefenseFactor;
    model.StarsNeededForDiscover = row->Stars;
    model.OutfitName = row->OutfitName;
}

} // namespace vellora
