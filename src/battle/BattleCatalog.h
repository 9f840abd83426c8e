#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "champions/Rarity.h"
#include "production/factory/FactoryCatalog.h"

namespace vellora {
namespace engine {
class Sprite;
} // namespace engine

// The battle tables: nine maps of fifteen battles, the battles with their
// enemy crews, products and rewards, the enemy types, and the map, arena,
// island and projectile names. Built once on first use, never changed; on
// desktop the first use also checks that enemies and battles grow in power.
//
//   const auto& next = BattleCatalog::GetBattleConfig(GameData::Battle().MaxBattleID);
//   BattleCatalog::BattleIDToNameString(31);   // "C-31"
class BattleCatalog {
public:
    BattleCatalog() = delete;

    // Seconds.
    static constexpr float fightSequenceDuration = 0.8f;
    static constexpr float fightAnimationDelay = 0.5f;
    static constexpr float wonCheerDuration = 1.3f;

    // One enemy type; its powers follow the champion formulas.
    struct BattleEnemyConfig {
        int Level = 1;
        int EvolveStage = 0;
        float AttackFactor = 0.0f;
        float DefenseFactor = 0.0f;
        int VisualType = 1;

        double AttackPower() const;
        double DefensePower() const; // times 10: the starting health
        double PowerScore() const;   // AttackPower + DefensePower / 10
    };

    // One battle; rows are shared read-only.
    struct BattleConfig {
        // Position order: the first fights in position 1; an id may repeat.
        std::vector<int> BattleEnemyIDs;
        FactoryCatalog::FactoryKey EnemyProductID;
        std::pair<std::string, int> Reward; // item key, amount
        bool HasBoss = false;
        int BackgroundID = 0; // the map whose range holds the battle
        int BossID = 0;       // 0 without a boss

        int MapID() const { return BackgroundID; }
        // The enemy side's product power.
        double ProductPrice() const;
        const engine::Sprite* ProductIcon() const;
        // Over the enemy list, a repeated id counted each time.
        double TotalAttackPower() const;
        double TotalDefensePower() const;
        double TotalPowerScore() const;
    };

    using BattleMap = std::map<int, BattleConfig>;
    using EnemyMap = std::map<int, BattleEnemyConfig>;

    // Map id -> (first battle id, last battle id).
    static const std::map<int, std::pair<int, int>>& battleIDsPerMap();
    static const BattleMap& catalog();
    static const EnemyMap& battleEnemies();
    // Battle id -> island sprite name.
    static const std::map<int, std::string>& islandSprites();
    static const std::map<Rarity, std::string>& projectileAnimations();

    // Builds the tables now rather than at first use.
    static void Touch();

    // The smaller of the last map's last battle and the last catalog key.
    static int HighestDefinedBattleID();
    // Battle 1's row for an id without a row.
    static const BattleConfig& GetBattleConfig(int battleID);
    // False for an id without a row.
    static bool BattleHasBoss(int battleID);
    // The first map whose range holds the battle; the last map when none does.
    static int MapIDOfBattle(int battleID);
    // Template names; an id without an entry gives the last entry's.
    static std::string GetBattleMapPrefabName(int id);
    static std::string GetBattleBackgroundPrefabName(int id);
    // The island of the battle (key 0 without an entry); null when the
    // sprite is missing, and the caller keeps its own.
    static const engine::Sprite* GetIslandSprite(int id);
    // "ProjectileEffect_3", with an error, for a rarity without an entry.
    static std::string GetProjectileAnimationByRarity(Rarity rarity);
    // The map's letter (64 + map id), "-" and the global battle id: "C-31".
    static std::string BattleIDToNameString(int mapID, int battleID);
    static std::string BattleIDToNameString(int battleID);

    // The self-checks over given tables: an error line per battle or enemy
    // that is not stronger than the one before, else the all-clear line.
    static void EvaluateEnemies(const EnemyMap& enemies);
    static void EvaluateBattles(const BattleMap& battles);
    // Every battle's strength and every boss to the log.
    static void BattleCatalogPrintout();
};

} // namespace vellora
