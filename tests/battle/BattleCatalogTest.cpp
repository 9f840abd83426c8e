#include <gtest/gtest.h>

#include <map>
#include <string>

#include "battle/BattleCatalog.h"
#include "engine/render/Sprite.h"
#include "support/EngineTest.h"

namespace vellora {
namespace {

using engine::LogLevel;

class BattleCatalogTest : public test::EngineTest {};

TEST_F(BattleCatalogTest, TemplateNamesWithTheLastEntryAsFallback) {
    EXPECT_EQ(BattleCatalog::GetBattleMapPrefabName(1), "BattleMap_1");
    EXPECT_EQ(BattleCatalog::GetBattleMapPrefabName(7), "BattleMap_7");
    EXPECT_EQ(BattleCatalog::GetBattleMapPrefabName(8), "BattleMap_3");
    EXPECT_EQ(BattleCatalog::GetBattleMapPrefabName(42), "BattleMap_3");
    EXPECT_EQ(BattleCatalog::GetBattleMapPrefabName(0), "BattleMap_3");
    EXPECT_EQ(BattleCatalog::GetBattleBackgroundPrefabName(2), "BattleBackground_2");
    EXPECT_EQ(BattleCatalog::GetBattleBackgroundPrefabName(7), "BattleBackground_6");
    EXPECT_EQ(BattleCatalog::GetBattleBackgroundPrefabName(-1), "BattleBackground_6");
}

TEST_F(BattleCatalogTest, TotalsCountARepeatedEnemyEachTime) {
    const auto& third = BattleCatalog::GetBattleConfig(3); // enemies 1, 3, 2
    EXPECT_DOUBLE_EQ(third.TotalAttackPower(), 10.0);
    EXPECT_DOUBLE_EQ(third.TotalDefensePower(), 50.0);
    EXPECT_DOUBLE_EQ(third.TotalPowerScore(), 15.0);
    EXPECT_DOUBLE_EQ(third.ProductPrice(), 1.0); // world 1's bananas
    ASSERT_NE(third.ProductIcon(), nullptr);
    EXPECT_EQ(third.ProductIcon()->name(), "bananas_symbol");

    const auto& battle = BattleCatalog::GetBattleConfig(111); // 24, 22, 26, 24, 23
    EXPECT_EQ(battle.BattleEnemyIDs, (std::vector<int>{24, 22, 26, 24, 23}));
    EXPECT_DOUBLE_EQ(battle.TotalDefensePower(), 2 * 3960.0 + 6090.0 + 5600.0 + 4650.0);
    EXPECT_DOUBLE_EQ(battle.TotalAttackPower(), 2 * 594.0 + 261.0 + 672.0 + 465.0);
}

TEST_F(BattleCatalogTest, TeamSizesRewardsMapsAndBossesFollowTheTable) {
    const auto& rows = BattleCatalog::catalog();
    ASSERT_EQ(rows.size(), 135u);
    EXPECT_EQ(rows.begin()->first, 1);
    EXPECT_EQ(BattleCatalog::HighestDefinedBattleID(), 135);

    std::map<std::string, int> rewards;
    std::map<int, int> bosses;
    for (const auto& [id, battle] : rows) {
        const size_t size = id == 1 ? 1u : id == 2 ? 2u : id <= 30 ? 3u : id <= 75 ? 4u : 5u;
        EXPECT_EQ(battle.BattleEnemyIDs.size(), size) << id;
        EXPECT_EQ(battle.MapID(), (id - 1) / 15 + 1) << id;
        EXPECT_EQ(battle.BackgroundID, battle.MapID()) << id;
        ++rewards[battle.Reward.first];
        if (battle.HasBoss) bosses[id] = battle.BossID;
        else EXPECT_EQ(battle.BossID, 0) << id;
        EXPECT_EQ(BattleCatalog::BattleHasBoss(id), battle.HasBoss) << id;
    }
    EXPECT_EQ(rewards, (std::map<std::string, int>{{"Tokens", 87},
                                                   {"RarityBadgeCommon", 23},
                                                   {"RarityBadgeGreat", 19},
                                                   {"RarityBadgeRare", 5},
                                                   {"RarityBadgeEpic", 1}}));
    // The strongest enemy of each boss row, 111 and 130 among them.
    EXPECT_EQ(bosses, (std::map<int, int>{{7, 6},
                                          {15, 10},
                                          {22, 14},
                                          {30, 18},
                                          {36, 19},
                                          {45, 20},
                                          {53, 21},
                                          {60, 20},
                                          {65, 21},
                                          {75, 22},
                                          {81, 23},
                                          {88, 24},
                                          {97, 25},
                                          {105, 26},
                                          {111, 26},
                                          {117, 27},
                                          {126, 28},
                                          {130, 27},
                                          {135, 30}}));
    EXPECT_EQ(BattleCatalog::GetBattleConfig(7).Reward, (std::pair<std::string, int>{"Tokens", 350}));
    EXPECT_EQ(BattleCatalog::GetBattleConfig(130).Reward, (std::pair<std::string, int>{"RarityBadgeEpic", 1}));
}

TEST_F(BattleCatalogTest, EnemyPowersFollowTheChampionFormulasAndGrowStrictly) {
    const auto& enemies = BattleCatalog::battleEnemies();
    ASSERT_EQ(enemies.size(), 32u);
    const auto& e19 = enemies.at(19); // level 25, stage 3, factors 4 and 5
    EXPECT_DOUBLE_EQ(e19.AttackPower(), 250.0);
    EXPECT_DOUBLE_EQ(e19.DefensePower(), 3125.0);
    EXPECT_DOUBLE_EQ(e19.PowerScore(), 562.5);
    EXPECT_DOUBLE_EQ(enemies.at(32).AttackPower(), 1248.0);
    EXPECT_DOUBLE_EQ(enemies.at(5).DefensePower(), 300.0);
    for (int id = 2; id <= 32; ++id) EXPECT_GT(enemies.at(id).PowerScore(), enemies.at(id - 1).PowerScore()) << id;
}

TEST_F(BattleCatalogTest, NamesTakeTheMapLetterAndTheGlobalID) {
    const struct {
        std::string name;
        std::string expected;
    } cases[] = {
        {BattleCatalog::BattleIDToNameString(1, 1), "A-1"},     {BattleCatalog::BattleIDToNameString(15), "A-15"},
        {BattleCatalog::BattleIDToNameString(16), "B-16"},      {BattleCatalog::BattleIDToNameString(30), "B-30"},
        {BattleCatalog::BattleIDToNameString(31), "C-31"},      {BattleCatalog::BattleIDToNameString(135), "I-135"},
        {BattleCatalog::BattleIDToNameString(200), "I-200"},    {BattleCatalog::BattleIDToNameString(0), "I-0"},
        {BattleCatalog::BattleIDToNameString(3, 200), "C-200"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.name, c.expected);
}

TEST_F(BattleCatalogTest, LookupsWithoutAnEntryFallBack) {
    EXPECT_EQ(&BattleCatalog::GetBattleConfig(0), &BattleCatalog::GetBattleConfig(1));
    EXPECT_EQ(&BattleCatalog::GetBattleConfig(136), &BattleCatalog::GetBattleConfig(1));
    EXPECT_FALSE(BattleCatalog::BattleHasBoss(136));
    EXPECT_EQ(BattleCatalog::MapIDOfBattle(136), 9);

    ASSERT_NE(BattleCatalog::GetIslandSprite(2), nullptr);
    EXPECT_EQ(BattleCatalog::GetIslandSprite(2)->name(), "island_1_8");
    ASSERT_NE(BattleCatalog::GetIslandSprite(80), nullptr);
    EXPECT_EQ(BattleCatalog::GetIslandSprite(80)->name(), "island_1_2");

    EXPECT_EQ(BattleCatalog::GetProjectileAnimationByRarity(Rarity::Legendary), "ProjectileEffect_3");
    EXPECT_EQ(logs().Count("ProjectileAnimation not found"), 0);
    EXPECT_EQ(BattleCatalog::GetProjectileAnimationByRarity(static_cast<Rarity>(9)), "ProjectileEffect_3");
    EXPECT_EQ(logs().Count("ProjectileAnimation not found for 9 returning fallback.", LogLevel::Error), 1);
}

TEST_F(BattleCatalogTest, SelfCheckIsSilentOnTheTablesAsBuilt) {
    BattleCatalog::Touch();
    BattleCatalog::Touch();
    EXPECT_EQ(logs().Count("Battle Enemies evaluated without error"), 1);
    EXPECT_EQ(logs().Count("Battle Catalog evaluated without error"), 1);
    EXPECT_EQ(logs().Count("Config Error"), 0);
}

TEST_F(BattleCatalogTest, SelfCheckNamesWhatDoesNotGrowAndLetsABossStandOut) {
    BattleCatalog::Touch();
    logs().Clear();
    using Enemy = BattleCatalog::BattleEnemyConfig;
    BattleCatalog::EvaluateEnemies({{1, Enemy{1, 0, 1.0f, 2.0f, 1}}, {2, Enemy{1, 0, 2.0f, 1.0f, 1}}});
    EXPECT_EQ(logs().Count("Config Error in Battle Enemy Catalog \u2013 Power not growing. Key:2", LogLevel::Error), 1);
    EXPECT_EQ(logs().Count("Battle Enemies evaluated without error"), 0);

    // Strengths (score + product price 1): 5, 38.5 (the boss), 9, 21, 9.
    auto battle = [](std::vector<int> enemies, bool boss) {
        BattleCatalog::BattleConfig config;
        config.BattleEnemyIDs = std::move(enemies);
        config.EnemyProductID = {1, 1, 0};
        config.HasBoss = boss;
        return config;
    };
    logs().Clear();
    BattleCatalog::EvaluateBattles({{1, battle({2}, false)},
                                    {2, battle({5}, true)},
                                    {3, battle({3}, false)},
                                    {4, battle({4}, false)},
                                    {5, battle({3}, false)}});
    // 3 is weighed against 1 past the boss; 4 is stronger than 3; 5 is not.
    EXPECT_EQ(logs().Count("Config Error in Battle Catalog \u2013 Power not growing. Key:", LogLevel::Error), 1);
    EXPECT_EQ(logs().Count("Power not growing. Key:5"), 1);
    EXPECT_EQ(logs().Count("Battle Catalog evaluated without error"), 0);
}

TEST_F(BattleCatalogTest, PrintoutListsStrengthsAndBosses) {
    BattleCatalog::Touch();
    logs().Clear();
    BattleCatalog::BattleCatalogPrintout();
    // Battle 1: score 3 + price 1; battle 10: 54 + 63 + 37.5 + 5.
    EXPECT_EQ(logs().Count("  1: 4\\n  2: 8\\n"), 1);
    EXPECT_EQ(logs().Count(" 10: 159.5\\n"), 1);
    EXPECT_EQ(logs().Count("135: "), 1);
    EXPECT_EQ(logs().Count("(BATTLE:7 \u2013\u00A0Boss:6) , (BATTLE:15 \u2013\u00A0Boss:10) , "), 1);
    EXPECT_EQ(logs().Count("BATTLE POWER"), 1);
}

} // namespace
} // namespace vellora
