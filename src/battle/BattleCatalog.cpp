#include "battle/BattleCatalog.h"

#include <algorithm>

#include "champions/RarityCatalog.h"
#include "core/LogHelper.h"
#include "core/media/SpriteLoader.h"
#include "core/save/DoubleStringConverter.h"
#include "engine/render/Color.h"
#include "production/CatalogSelfCheck.h"

namespace vellora {
namespace {

using BattleConfig = BattleCatalog::BattleConfig;
using BattleEnemyConfig = BattleCatalog::BattleEnemyConfig;

constexpr int kMapCount = 9;
constexpr int kBattlesPerMap = 15;
constexpr const char* kProjectileFallback = "ProjectileEffect_3";

int MapOf(const std::map<int, std::pair<int, int>>& ranges, int battleID) {
    for (const auto& [map, range] : ranges)
        if (range.first <= battleID && battleID <= range.second) return map;
    return ranges.rbegin()->first;
}

struct Tables {
    std::map<int, std::pair<int, int>> battleIDsPerMap;
    std::map<int, std::string> battleMapPrefabNames;
    std::map<int, std::string> battleBackgroundPrefabNames;
    BattleCatalog::BattleMap catalog;
    BattleCatalog::EnemyMap battleEnemies;
    std::map<int, std::string> islandSprites;
    std::map<Rarity, std::string> projectileAnimations;

    Tables() {
        for (int map = 1; map <= kMapCount; ++map)
            battleIDsPerMap[map] = {kBattlesPerMap * (map - 1) + 1, kBattlesPerMap * map};
        for (int id = 1; id <= 7; ++id) battleMapPrefabNames[id] = "BattleMap_" + std::to_string(id);
        // Maps 8 and 9 reuse the layout of map 3.
        battleMapPrefabNames[8] = "BattleMap_3";
        battleMapPrefabNames[9] = "BattleMap_3";
        for (int id = 1; id <= kMapCount; ++id)
            battleBackgroundPrefabNames[id] = "BattleBackground_" + std::to_string(id <= 6 ? id : 6);
        // Battle id: enemies in position order, enemy product, reward, boss.
        catalog = {
            {1, {{1}, {1, 1, 0}, {"Tokens", 10}, false}},
            {2, {{1, 2}, {1, 1, 0}, {"Tokens", 15}, false}},
            {3, {{1, 3, 2}, {1, 1, 0}, {"Tokens", 25}, false}},
            {4, {{1, 2, 3}, {1, 1, 1}, {"Tokens", 30}, false}},
            {5, {{1, 4, 2}, {1, 1, 1}, {"RarityBadgeCommon", 2}, false}},
            {6, {{3, 5, 4}, {1, 1, 1}, {"Tokens", 30}, false}},
            {7, {{6, 3, 4}, {1, 1, 1}, {"Tokens", 350}, true}},
            {8, {{5, 6, 4}, {1, 1, 1}, {"Tokens", 40}, false}},
            {9, {{7, 6, 3}, {1, 1, 1}, {"Tokens", 40}, false}},
            {10, {{6, 7, 5}, {1, 1, 2}, {"RarityBadgeCommon", 5}, false}},
            {11, {{5, 7, 8}, {1, 1, 2}, {"Tokens", 50}, false}},
            {12, {{6, 8, 7}, {1, 1, 2}, {"Tokens", 50}, false}},
            {13, {{6, 8, 9}, {1, 1, 2}, {"Tokens", 60}, false}},
            {14, {{7, 9, 8}, {1, 1, 3}, {"Tokens", 60}, false}},
            {15, {{8, 10, 9}, {1, 1, 3}, {"RarityBadgeCommon", 10}, true}},
            {16, {{9, 6, 11}, {1, 2, 1}, {"Tokens", 70}, false}},
            {17, {{7, 12, 8}, {1, 2, 1}, {"Tokens", 70}, false}},
            {18, {{12, 8, 9}, {1, 2, 1}, {"RarityBadgeCommon", 5}, false}},
            {19, {{9, 10, 12}, {1, 2, 1}, {"Tokens", 80}, false}},
            {20, {{8, 13, 11}, {1, 2, 2}, {"Tokens", 80}, false}},
            {21, {{12, 13, 9}, {1, 2, 3}, {"Tokens", 80}, false}},
            {22, {{8, 14, 11}, {1, 2, 3}, {"RarityBadgeCommon", 15}, true}},
            {23, {{8, 14, 12}, {1, 2, 3}, {"Tokens", 90}, false}},
            {24, {{10, 14, 11}, {1, 2, 4}, {"Tokens", 90}, false}},
            {25, {{9, 15, 13}, {1, 2, 4}, {"RarityBadgeGreat", 2}, false}},
            {26, {{12, 15, 11}, {2, 1, 0}, {"Tokens", 100}, false}},
            {27, {{16, 11, 13}, {2, 1, 0}, {"RarityBadgeCommon", 8}, false}},
            {28, {{10, 14, 17}, {2, 1, 1}, {"Tokens", 100}, false}},
            {29, {{14, 16, 12}, {2, 1, 1}, {"Tokens", 100}, false}},
            {30, {{15, 18, 10}, {2, 1, 1}, {"RarityBadgeGreat", 5}, true}},
            {31, {{15, 17, 12, 8}, {2, 1, 1}, {"Tokens", 110}, false}},
            {32, {{13, 17, 15, 9}, {2, 1, 2}, {"RarityBadgeGreat", 1}, false}},
            {33, {{12, 17, 14, 11}, {2, 1, 2}, {"RarityBadgeCommon", 5}, false}},
            {34, {{15, 12, 17, 11}, {2, 1, 2}, {"Tokens", 110}, false}},
            {35, {{11, 19, 14, 12}, {2, 1, 3}, {"RarityBadgeGreat", 2}, false}},
            {36, {{13, 15, 10, 19}, {2, 1, 3}, {"Tokens", 450}, true}},
            {37, {{11, 13, 19, 15}, {2, 1, 3}, {"RarityBadgeCommon", 10}, false}},
            {38, {{9, 20, 13, 15}, {2, 1, 3}, {"Tokens", 120}, false}},
            {39, {{14, 19, 16, 10}, {2, 1, 4}, {"Tokens", 120}, false}},
            {40, {{20, 11, 15, 13}, {2, 1, 4}, {"RarityBadgeGreat", 2}, false}},
            {41, {{15, 12, 20, 13}, {2, 1, 4}, {"Tokens", 120}, false}},
            {42, {{11, 20, 16, 12}, {2, 1, 4}, {"RarityBadgeCommon", 7}, false}},
            {43, {{13, 20, 17, 10}, {2, 1, 4}, {"Tokens", 120}, false}},
            {44, {{12, 18, 19, 14}, {2, 1, 4}, {"Tokens", 120}, false}},
            {45, {{20, 12, 15, 17}, {2, 2, 0}, {"RarityBadgeGreat", 5}, true}},
            {46, {{11, 19, 20, 14}, {2, 2, 0}, {"Tokens", 130}, false}},
            {47, {{15, 20, 19, 12}, {2, 2, 0}, {"RarityBadgeCommon", 10}, false}},
            {48, {{13, 20, 17, 16}, {2, 2, 0}, {"Tokens", 130}, false}},
            {49, {{16, 18, 19, 14}, {2, 2, 1}, {"Tokens", 130}, false}},
            {50, {{20, 10, 19, 17}, {2, 2, 1}, {"RarityBadgeGreat", 2}, false}},
            {51, {{14, 19, 20, 15}, {2, 2, 1}, {"Tokens", 130}, false}},
            {52, {{16, 20, 19, 13}, {2, 2, 1}, {"RarityBadgeGreat", 2}, false}},
            {53, {{13, 17, 21, 16}, {2, 2, 1}, {"RarityBadgeCommon", 15}, true}},
            {54, {{12, 21, 20, 14}, {2, 2, 2}, {"Tokens", 140}, false}},
            {55, {{21, 12, 19, 17}, {2, 2, 2}, {"RarityBadgeGreat", 3}, false}},
            {56, {{18, 19, 14, 20}, {2, 2, 2}, {"Tokens", 140}, false}},
            {57, {{16, 20, 18, 17}, {2, 2, 2}, {"RarityBadgeCommon", 5}, false}},
            {58, {{18, 17, 21, 15}, {2, 2, 3}, {"Tokens", 140}, false}},
            {59, {{14, 21, 19, 18}, {2, 2, 3}, {"Tokens", 140}, false}},
            {60, {{20, 18, 19, 16}, {2, 2, 3}, {"Tokens", 500}, true}},
            {61, {{18, 19, 20, 17}, {2, 2, 3}, {"Tokens", 150}, false}},
            {62, {{14, 20, 21, 17}, {2, 2, 3}, {"RarityBadgeCommon", 5}, false}},
            {63, {{16, 19, 21, 18}, {2, 2, 4}, {"Tokens", 150}, false}},
            {64, {{17, 21, 19, 18}, {2, 2, 4}, {"Tokens", 150}, false}},
            {65, {{20, 15, 19, 21}, {2, 2, 4}, {"RarityBadgeCommon", 20}, true}},
            {66, {{18, 16, 20, 21}, {2, 2, 4}, {"Tokens", 150}, false}},
            {67, {{20, 19, 21, 17}, {2, 2, 0}, {"RarityBadgeGreat", 2}, false}},
            {68, {{15, 19, 22, 21}, {2, 2, 0}, {"Tokens", 150}, false}},
            {69, {{20, 21, 19, 18}, {2, 3, 0}, {"Tokens", 150}, false}},
            {70, {{19, 17, 20, 22}, {2, 3, 1}, {"RarityBadgeGreat", 5}, false}},
            {71, {{22, 14, 20, 21}, {2, 3, 1}, {"Tokens", 150}, false}},
            {72, {{17, 23, 21, 18}, {2, 3, 1}, {"RarityBadgeCommon", 8}, false}},
            {73, {{20, 17, 22, 21}, {2, 3, 1}, {"Tokens", 150}, false}},
            {74, {{20, 21, 17, 22}, {2, 3, 2}, {"Tokens", 150}, false}},
            {75, {{19, 21, 22, 20}, {2, 3, 2}, {"RarityBadgeRare", 1}, true}},
            {76, {{17, 23, 16, 19, 21}, {2, 3, 2}, {"Tokens", 160}, false}},
            {77, {{23, 19, 21, 17, 19}, {2, 3, 2}, {"Tokens", 160}, false}},
            {78, {{20, 21, 19, 22, 18}, {2, 3, 3}, {"RarityBadgeGreat", 4}, false}},
            {79, {{20, 17, 23, 21, 19}, {2, 3, 3}, {"Tokens", 160}, false}},
            {80, {{17, 20, 22, 19, 23}, {2, 3, 3}, {"Tokens", 160}, false}},
            {81, {{19, 18, 23, 22, 20}, {2, 3, 3}, {"RarityBadgeRare", 2}, true}},
            {82, {{21, 23, 17, 22, 19}, {2, 3, 4}, {"RarityBadgeCommon", 5}, false}},
            {83, {{23, 18, 22, 21, 19}, {2, 3, 4}, {"Tokens", 165}, false}},
            {84, {{17, 19, 22, 24, 21}, {2, 3, 4}, {"Tokens", 165}, false}},
            {85, {{19, 24, 21, 22, 18}, {2, 3, 4}, {"Tokens", 165}, false}},
            {86, {{23, 17, 24, 21, 19}, {2, 3, 5}, {"Tokens", 165}, false}},
            {87, {{22, 23, 18, 24, 19}, {2, 3, 5}, {"RarityBadgeGreat", 4}, false}},
            {88, {{18, 24, 21, 22, 20}, {2, 3, 5}, {"Tokens", 500}, true}},
            {89, {{22, 20, 24, 18, 23}, {2, 3, 5}, {"RarityBadgeCommon", 10}, false}},
            {90, {{21, 20, 25, 17, 24}, {3, 1, 0}, {"Tokens", 170}, false}},
            {91, {{19, 23, 24, 22, 21}, {3, 1, 0}, {"Tokens", 170}, false}},
            {92, {{19, 25, 20, 23, 21}, {3, 1, 1}, {"Tokens", 170}, false}},
            {93, {{21, 23, 22, 24, 19}, {3, 1, 1}, {"Tokens", 170}, false}},
            {94, {{20, 25, 22, 23, 18}, {3, 1, 1}, {"RarityBadgeRare", 1}, false}},
            {95, {{23, 19, 25, 22, 21}, {3, 1, 2}, {"Tokens", 170}, false}},
            {96, {{26, 24, 21, 17, 23}, {3, 1, 2}, {"RarityBadgeCommon", 5}, false}},
            {97, {{22, 20, 25, 21, 23}, {3, 1, 2}, {"RarityBadgeGreat", 8}, true}},
            {98, {{20, 25, 21, 24, 22}, {3, 1, 2}, {"Tokens", 170}, false}},
            {99, {{24, 22, 25, 21, 20}, {3, 1, 3}, {"Tokens", 170}, false}},
            {100, {{23, 20, 24, 25, 21}, {3, 1, 3}, {"Tokens", 175}, false}},
            {101, {{24, 21, 26, 22, 20}, {3, 1, 3}, {"RarityBadgeCommon", 5}, false}},
            {102, {{24, 23, 25, 22, 20}, {3, 1, 3}, {"Tokens", 175}, false}},
            {103, {{23, 22, 25, 18, 26}, {3, 2, 0}, {"Tokens", 175}, false}},
            {104, {{19, 25, 26, 24, 22}, {3, 2, 0}, {"Tokens", 175}, false}},
            {105, {{22, 23, 26, 25, 20}, {3, 2, 1}, {"Tokens", 550}, true}},
            {106, {{24, 21, 26, 22, 23}, {3, 2, 1}, {"RarityBadgeCommon", 4}, false}},
            {107, {{22, 24, 19, 25, 26}, {3, 2, 2}, {"RarityBadgeGreat", 3}, false}},
            {108, {{22, 23, 26, 25, 20}, {3, 2, 2}, {"Tokens", 175}, false}},
            {109, {{22, 25, 24, 26, 20}, {3, 2, 2}, {"Tokens", 175}, false}},
            {110, {{20, 25, 26, 24, 22}, {3, 2, 3}, {"Tokens", 180}, false}},
            {111, {{24, 22, 26, 24, 23}, {3, 2, 3}, {"RarityBadgeGreat", 7}, true}},
            {112, {{21, 24, 25, 26, 22}, {3, 2, 3}, {"Tokens", 180}, false}},
            {113, {{23, 25, 24, 26, 21}, {3, 2, 3}, {"Tokens", 180}, false}},
            {114, {{25, 23, 20, 24, 27}, {3, 2, 4}, {"RarityBadgeGreat", 2}, false}},
            {115, {{21, 25, 26, 24, 23}, {3, 2, 4}, {"Tokens", 180}, false}},
            {116, {{26, 20, 28, 22, 23}, {3, 2, 4}, {"Tokens", 180}, false}},
            {117, {{27, 23, 20, 24, 26}, {3, 2, 4}, {"RarityBadgeRare", 3}, true}},
            {118, {{22, 23, 25, 27, 24}, {3, 3, 0}, {"Tokens", 180}, false}},
            {119, {{21, 28, 26, 24, 23}, {3, 3, 0}, {"Tokens", 180}, false}},
            {120, {{26, 25, 24, 20, 27}, {3, 3, 0}, {"RarityBadgeCommon", 8}, false}},
            {121, {{24, 28, 27, 21, 23}, {3, 3, 1}, {"Tokens", 185}, false}},
            {122, {{21, 23, 25, 26, 28}, {3, 3, 1}, {"RarityBadgeCommon", 5}, false}},
            {123, {{22, 26, 25, 28, 23}, {3, 3, 1}, {"Tokens", 185}, false}},
            {124, {{24, 25, 29, 22, 23}, {3, 3, 2}, {"RarityBadgeRare", 1}, false}},
            {125, {{26, 25, 22, 24, 27}, {3, 3, 2}, {"Tokens", 185}, false}},
            {126, {{28, 23, 21, 25, 26}, {3, 3, 3}, {"Tokens", 185}, true}},
            {127, {{24, 25, 26, 27, 22}, {3, 3, 3}, {"RarityBadgeGreat", 4}, false}},
            {128, {{25, 21, 26, 28, 24}, {3, 3, 3}, {"RarityBadgeGreat", 4}, false}},
            {129, {{26, 25, 24, 22, 27}, {3, 3, 4}, {"Tokens", 185}, false}},
            {130, {{27, 24, 23, 25, 26}, {3, 3, 4}, {"RarityBadgeEpic", 1}, true}},
            {131, {{22, 28, 26, 25, 24}, {3, 3, 4}, {"Tokens", 190}, false}},
            {132, {{24, 25, 26, 28, 23}, {3, 3, 4}, {"RarityBadgeCommon", 8}, false}},
            {133, {{23, 28, 27, 25, 22}, {3, 3, 5}, {"Tokens", 190}, false}},
            {134, {{26, 25, 24, 23, 28}, {3, 3, 5}, {"Tokens", 190}, false}},
            {135, {{23, 21, 26, 30, 25}, {3, 3, 5}, {"Tokens", 600}, true}},
        };
        // Enemy id: level, evolve stage, attack factor, defense factor, visual type.
        battleEnemies = {
            {1, {1, 0, 1.0f, 2.0f, 1}},   {2, {1, 0, 3.0f, 1.0f, 2}},   {3, {2, 0, 3.0f, 1.0f, 3}},
            {4, {5, 0, 3.0f, 1.0f, 4}},   {5, {5, 1, 1.0f, 4.0f, 1}},   {6, {6, 1, 2.0f, 4.0f, 3}},
            {7, {7, 1, 3.0f, 3.0f, 2}},   {8, {8, 1, 2.0f, 4.0f, 1}},   {9, {10, 1, 2.0f, 4.0f, 4}},
            {10, {11, 2, 1.0f, 5.0f, 3}}, {11, {14, 2, 3.0f, 4.0f, 2}}, {12, {15, 2, 4.0f, 3.0f, 1}},
            {13, {15, 2, 5.0f, 3.0f, 4}}, {14, {16, 3, 2.0f, 6.0f, 4}}, {15, {18, 3, 4.0f, 4.0f, 1}},
            {16, {20, 3, 5.0f, 4.0f, 2}}, {17, {22, 3, 3.0f, 6.0f, 3}}, {18, {24, 3, 2.0f, 7.0f, 1}},
            {19, {25, 3, 4.0f, 5.0f, 4}}, {20, {26, 4, 4.0f, 5.0f, 2}}, {21, {27, 4, 4.0f, 6.0f, 4}},
            {22, {29, 4, 3.0f, 7.0f, 1}}, {23, {31, 4, 5.0f, 5.0f, 3}}, {24, {33, 4, 6.0f, 4.0f, 2}},
            {25, {30, 5, 4.0f, 7.0f, 1}}, {26, {32, 5, 6.0f, 5.0f, 3}}, {27, {34, 5, 5.0f, 6.0f, 2}},
            {28, {36, 5, 7.0f, 4.0f, 4}}, {29, {38, 5, 4.0f, 8.0f, 1}}, {30, {40, 5, 7.0f, 5.0f, 3}},
            {31, {37, 6, 6.0f, 6.0f, 2}}, {32, {39, 6, 8.0f, 4.0f, 4}},
        };
        const std::vector<std::string> islands = {
            "island_1_2", "island_1_2", "island_1_8", "island_1_4", "island_1_5", "island_1_6", "island_1_7",
            "island_1_1", "island_1_9", "island_1_7", "island_1_2", "island_1_7", "island_1_4", "island_1_5",
            "island_1_6", "island_1_3", "island_1_8", "island_1_9", "island_1_5", "island_1_2", "island_1_8",
            "island_1_4", "island_1_1", "island_1_6", "island_1_7", "island_1_8", "island_1_9", "island_1_8",
            "island_1_2", "island_1_9", "island_1_3", "island_2_5", "island_2_6", "island_2_7", "island_2_8",
            "island_2_9", "island_2_1", "island_2_2", "island_2_8", "island_2_4", "island_2_5", "island_2_6",
            "island_2_7", "island_2_8", "island_2_9", "island_2_3", "island_2_2", "island_2_6", "island_2_4",
            "island_2_5", "island_2_5", "island_2_6", "island_2_7", "island_2_3", "island_2_9", "island_2_8",
            "island_2_2", "island_2_6", "island_2_4", "island_2_5", "island_2_1", "island_2_6", "island_2_7",
            "island_2_8", "island_2_9", "island_2_3", "island_2_2", "island_2_6", "island_2_4", "island_2_5",
            "island_2_5", "island_2_6", "island_2_7", "island_2_8", "island_2_9", "island_2_1", "island_2_2",
            "island_2_6", "island_2_4", "island_2_5"};
        for (size_t key = 0; key < islands.size(); ++key) islandSprites[static_cast<int>(key)] = islands[key];
        for (Rarity r : {Rarity::Common, Rarity::Great, Rarity::Rare, Rarity::Epic, Rarity::Legendary})
            projectileAnimations[r] = kProjectileFallback;

        for (auto& [id, battle] : catalog) {
            battle.BackgroundID = MapOf(battleIDsPerMap, id);
            if (battle.HasBoss) battle.BossID = StrongestEnemy(battle);
        }
    }

    // The lowest enemy id whose score equals the row's highest.
    int StrongestEnemy(const BattleConfig& battle) const {
        double best = 0.0;
        bool any = false;
        for (int id : battle.BattleEnemyIDs)
            if (const auto it = battleEnemies.find(id); it != battleEnemies.end()) {
                best = any ? std::max(best, it->second.PowerScore()) : it->second.PowerScore();
                any = true;
            }
        if (!any) return 0;
        for (const auto& [id, enemy] : battleEnemies)
            if (enemy.PowerScore() == best) return id;
        return 0;
    }
};

void EvaluateTables();

const Tables& Get() {
    static const Tables tables;
    CatalogSelfCheck::RunOnce(EvaluateTables);
    return tables;
}

void EvaluateTables() {
    BattleCatalog::EvaluateEnemies(Get().battleEnemies);
    BattleCatalog::EvaluateBattles(Get().catalog);
}

const std::string& Lookup(const std::map<int, std::string>& names, int id) {
    auto it = names.find(id);
    return it != names.end() ? it->second : names.rbegin()->second;
}

template <class Power>
double SumOverEnemies(const BattleConfig& battle, Power power) {
    double sum = 0.0;
    const auto& enemies = BattleCatalog::battleEnemies();
    for (int id : battle.BattleEnemyIDs)
        if (const auto it = enemies.find(id); it != enemies.end()) sum += (it->second.*power)();
    return sum;
}

double Strength(const BattleConfig& battle) { return battle.TotalPowerScore() + battle.ProductPrice(); }

} // namespace

double BattleEnemyConfig::AttackPower() const {
    return Level * (1.0 + 0.5 * EvolveStage) * static_cast<double>(AttackFactor);
}
double BattleEnemyConfig::DefensePower() const {
    return Level * (1.0 + 0.5 * EvolveStage) * static_cast<double>(DefenseFactor) * 10.0;
}
double BattleEnemyConfig::PowerScore() const { return AttackPower() + DefensePower() / 10.0; }

double BattleConfig::ProductPrice() const {
    return static_cast<double>(FactoryCatalog::GetProductPrice(EnemyProductID));
}
const engine::Sprite* BattleConfig::ProductIcon() const { return FactoryCatalog::GetProductIcon(EnemyProductID); }
double BattleConfig::TotalAttackPower() const { return SumOverEnemies(*this, &BattleEnemyConfig::AttackPower); }
double BattleConfig::TotalDefensePower() const { return SumOverEnemies(*this, &BattleEnemyConfig::DefensePower); }
double BattleConfig::TotalPowerScore() const { return SumOverEnemies(*this, &BattleEnemyConfig::PowerScore); }

const std::map<int, std::pair<int, int>>& BattleCatalog::battleIDsPerMap() { return Get().battleIDsPerMap; }
const BattleCatalog::BattleMap& BattleCatalog::catalog() { return Get().catalog; }
const BattleCatalog::EnemyMap& BattleCatalog::battleEnemies() { return Get().battleEnemies; }
const std::map<int, std::string>& BattleCatalog::islandSprites() { return Get().islandSprites; }
const std::map<Rarity, std::string>& BattleCatalog::projectileAnimations() { return Get().projectileAnimations; }

void BattleCatalog::Touch() { Get(); }

int BattleCatalog::HighestDefinedBattleID() {
    const Tables& t = Get();
    return std::min(t.battleIDsPerMap.rbegin()->second.second, t.catalog.rbegin()->first);
}

const BattleConfig& BattleCatalog::GetBattleConfig(int battleID) {
    const auto& rows = Get().catalog;
    const auto it = rows.find(battleID);
    return it != rows.end() ? it->second : rows.at(1);
}

bool BattleCatalog::BattleHasBoss(int battleID) {
    const auto& rows = Get().catalog;
    const auto it = rows.find(battleID);
    return it != rows.end() && it->second.HasBoss;
}

int BattleCatalog::MapIDOfBattle(int battleID) { return MapOf(Get().battleIDsPerMap, battleID); }

std::string BattleCatalog::GetBattleMapPrefabName(int id) { return Lookup(Get().battleMapPrefabNames, id); }
std::string BattleCatalog::GetBattleBackgroundPrefabName(int id) {
    return Lookup(Get().battleBackgroundPrefabNames, id);
}

const engine::Sprite* BattleCatalog::GetIslandSprite(int id) {
    const auto& names = Get().islandSprites;
    const auto it = names.find(id);
    return SpriteLoader::GetSpriteByName(it != names.end() ? it->second : names.at(0), true);
}

std::string BattleCatalog::GetProjectileAnimationByRarity(Rarity rarity) {
    const auto& names = Get().projectileAnimations;
    if (const auto it = names.find(rarity); it != names.end()) return it->second;
    std::string name = RarityCatalog::GetName(rarity);
    if (name.empty()) name = std::to_string(static_cast<int>(rarity));
    LogHelper::LogError("ProjectileAnimation not found for " + name + " returning fallback.");
    return kProjectileFallback;
}

std::string BattleCatalog::BattleIDToNameString(int mapID, int battleID) {
    return std::string(1, static_cast<char>(64 + mapID)) + "-" + std::to_string(battleID);
}

std::string BattleCatalog::BattleIDToNameString(int battleID) {
    return BattleIDToNameString(MapIDOfBattle(battleID), battleID);
}

void BattleCatalog::EvaluateEnemies(const EnemyMap& enemies) {
    bool error = false;
    for (const auto& [id, enemy] : enemies) {
        const auto previous = enemies.find(id - 1);
        if (previous == enemies.end() || enemy.PowerScore() > previous->second.PowerScore()) continue;
        LogHelper::LogError("Config Error in Battle Enemy Catalog \u2013 Power not growing. Key:" + std::to_string(id));
        error = true;
    }
    if (!error) LogHelper::Log("Battle Enemies evaluated without error");
}

void BattleCatalog::EvaluateBattles(const BattleMap& battles) {
    bool error = false;
    for (const auto& [id, battle] : battles) {
        const auto previous = battles.find(id - 1);
        if (previous == battles.end()) continue;
        // A boss battle may be stronger than the battle after it.
        auto compared = previous;
        if (previous->second.HasBoss) {
            compared = battles.find(id - 2);
            if (compared == battles.end()) continue;
        }
        if (Strength(battle) > Strength(compared->second)) continue;
        LogHelper::LogError("Config Error in Battle Catalog \u2013 Power not growing. Key:" + std::to_string(id));
        error = true;
    }
    if (!error) LogHelper::Log("Battle Catalog evaluated without error");
}

void BattleCatalog::BattleCatalogPrintout() {
    std::string power;
    std::string bosses;
    for (const auto& [id, battle] : Get().catalog) {
        std::string number = std::to_string(id);
        power += std::string(number.size() < 3 ? 3 - number.size() : 0, ' ') + number + ": " +
                 DoubleStringConverter::ToText(Strength(battle)) + "\\n";
        if (battle.HasBoss)
            bosses += "(BATTLE:" + number + " \u2013\u00A0Boss:" + std::to_string(battle.BossID) + ") , ";
    }
    LogHelper::Log(bosses, engine::Color(1.0f, 0.0f, 1.0f));
    LogHelper::Log("BATTLE POWER", engine::Color::red());
    LogHelper::Log(power);
}

} // namespace vellora
