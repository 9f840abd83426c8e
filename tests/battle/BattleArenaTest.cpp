/*
 * Runs the battle arena over a real character pool and battle manager and checks who ends up
 * standing where. The tests write the shared GameData battle record, have Init place both teams on
 * the points of the chosen layout, then compare positions, facing, markers and health labels.
 * Characters are on loan from the pool, so its idle count is checked after placing, replacing and
 * clearing. The last test builds an arena by hand to reach the fallbacks for missing layouts and
 * points.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "battle/BattleBackgroundUI.h"
#include "battle/BattleBackgroundVisualConfigHelper.h"
#include "battle/BattleCatalog.h"
#include "battle/BattleManager.h"
#include "content/battle/BattlePrefabs.h"
#include "content/characters/CharacterPrefab.h"
#include "core/GameData.h"
#include "core/boot/PrefabLoader.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Resources.h"
#include "presentation/characters/CharacterHandler.h"
#include "presentation/characters/CharacterPool.h"
#include "stations/parts/ProductProjectileUI.h"
#include "support/GameStateTest.h"
#include "ui/RisingNumbers.h"

namespace vellora {
namespace {

using Side = BattleBackgroundUI::Side;

// The first arena as the game spawns it, over a filled character pool and
// the battle manager; a new player's record owning champions 1 to 3.
class BattleArenaTest : public test::GameStateTest {
protected:
    void SetUp() override {
        GameStateTest::SetUp();
        Create("PrefabLoader")->AddComponent<PrefabLoader>();
        CharacterPrefab::Register();
        BattlePrefabs::Register();
        pool = Create("CharacterPool")->AddComponent<CharacterPool>();
        manager = Create("BattleObject")->AddComponent<BattleManager>();
        CharacterPool::CreateCharacterPool();
        // Game time has to pass after the pool is asked for; the counts in the tests rest on it
        // owning 20 characters by then.
        RunFor(4.0);
        arena = engine::Resources::Instantiate("BattleBackground_1")->GetComponent<BattleBackgroundUI>();
        for (int id : {1, 2, 3}) GameData::Champions().insert_or_assign(id, ChampionModel(id, 1, 0, 0));
    }
    void TearDown() override {
        engine::Resources::UnregisterTemplate("CharacterPrefab");
        GameStateTest::TearDown();
    }
    // The record goes in first because Init places the fighters from it. A team maps position to
    // champion id, with 0 for an empty position.
    void Prepare(int battleID, BattleModel::AssignmentMap team) {
        GameData::Battle().MaxBattleID = battleID;
        GameData::Battle().AssignedChampions = std::move(team);
        manager->BattleProduct = manager->MaxFactoryProduct();
        arena->Init();
    }
    static engine::Vec3 At(const CharacterHandler* character) { return character->transform()->position(); }
    // The sign of the x scale is the facing, negative for left; its absolute value is the size.
    static float ScaleX(const CharacterHandler* character) { return character->transform()->localScale().x; }

    CharacterPool* pool = nullptr;
    BattleManager* manager = nullptr;
    BattleBackgroundUI* arena = nullptr;
};

TEST_F(BattleArenaTest, EnemiesStandOnTheirPointsFacingLeftWithTheProductAndTheBossLarger) {
    Prepare(7, {{1, 1}, {2, 0}, {3, 9}}); // enemies 6 (the boss), 3, 4; champion 9 is not owned
    BattleBackgroundVisualConfigHelper* layout = arena->CurrentVisualBattleConfig();
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->gameObject()->name(), "Layout_7"); // next battle - the map's first id
    EXPECT_TRUE(layout->contentContainer->activeSelf());
    EXPECT_FALSE(arena->visualBattleConfigs[0]->contentContainer->activeSelf());

    // Stops on a wrong count, since the loop below would check nothing on an empty map.
    ASSERT_EQ(arena->enemies.size(), 3u);
    const auto* battle = manager->NextBattle();
    for (const auto& [pos, enemy] : arena->enemies) {
        SCOPED_TRACE(pos);
        EXPECT_EQ(At(enemy.get()), *layout->GetEnemyPosition(pos));
        EXPECT_LT(ScaleX(enemy.get()), 0.0f);
        EXPECT_EQ(enemy->ProductProjectile()->productIcon->GetComponent<engine::SpriteRenderer>()->sprite,
                  battle->ProductIcon());
        EXPECT_EQ(arena->EnemyHandler(pos)->currentType, Side::Enemy);
        EXPECT_FLOAT_EQ(std::abs(ScaleX(enemy.get())), CharacterHandler::Scale * (pos == 1 ? 1.5f : 1.0f));
        // The slot marker under an enemy is gone.
        EXPECT_EQ(
            layout->enemyPositionPoints[static_cast<size_t>(pos) - 1]->GetComponent<engine::SpriteRenderer>()->sprite,
            nullptr);
    }
    // The owned champion faces right on its point, its marker off; the empty and the unowned place nothing.
    ASSERT_EQ(arena->champions.size(), 1u);
    EXPECT_EQ(At(arena->champions.at(1).get()), *layout->GetChampionPosition(1));
    EXPECT_GT(ScaleX(arena->champions.at(1).get()), 0.0f);
    // Positions count from 1 and the point lists from 0: position 1 has marker 0, while position
    // 3, given the unowned champion 9, keeps marker 2 on.
    EXPECT_FALSE(layout->championPositionPoints[0]->GetComponent<engine::SpriteRenderer>()->enabled());
    EXPECT_TRUE(layout->championPositionPoints[2]->GetComponent<engine::SpriteRenderer>()->enabled());
    // Three enemies and one owned champion are out, which leaves 16 idle.
    EXPECT_EQ(pool->pooledCount(), 20 - 4);

    // Leaving gives every character back.
    arena->ResetCharacters();
    EXPECT_TRUE(arena->enemies.empty());
    EXPECT_TRUE(arena->champions.empty());
    EXPECT_EQ(pool->pooledCount(), 20);
}

TEST_F(BattleArenaTest, PlacingAndClearingChampionsKeepsThePoolWhole) {
    Prepare(3, {{1, 0}, {2, 0}, {3, 0}});
    // Taken after Init has drawn the enemies, so later differences come from SetChampion alone.
    const int free = pool->pooledCount();
    const ChampionModel& first = GameData::Champions().at(1);
    const ChampionModel& second = GameData::Champions().at(2);

    arena->SetChampion(2, nullptr, nullptr); // nothing stands there
    EXPECT_EQ(pool->pooledCount(), free);
    arena->SetChampion(2, &first, nullptr);
    CharacterHandler* earlier = arena->champions.at(2).get();
    arena->SetChampion(2, &second, nullptr); // the earlier one goes back first
    // Taking the new character without returning the old one would give free - 2 here.
    EXPECT_EQ(pool->pooledCount(), free - 1);
    EXPECT_TRUE(pool->Contains(earlier));
    arena->SetChampion(2, nullptr, nullptr);
    EXPECT_EQ(pool->pooledCount(), free);
    EXPECT_TRUE(arena->champions.empty());
    EXPECT_TRUE(arena->CurrentVisualBattleConfig()
                    ->championPositionPoints[1]
                    ->GetComponent<engine::SpriteRenderer>()
                    ->enabled());
}

TEST_F(BattleArenaTest, HealthAndCheerFollowAfterTheDelayAndOnlyForAFighterOfEitherSide) {
    Prepare(2, {{1, 1}, {2, 0}});
    RisingNumbers* label = arena->enemies.at(1)->amountDisplay.get();
    arena->SetHealth(Side::Enemy, 1, 7.0, 20.0);
    // Side::None must reach neither team: enemy 2 still aims for 10 further down, not 1.
    arena->SetHealth(Side::None, 2, 1.0, 10.0);
    arena->SetHealth(Side::Champion, 2, 1.0, 10.0); // an empty position
    arena->Cheer(Side::Champion, 5);
    // The two runs bracket the delay: the label still aims at 20 after 0.45 seconds and has turned
    // to 7 after about 0.55.
    RunFor(0.45);
    EXPECT_EQ(label->targetAmount(), 20.0);
    RunFor(0.1);
    EXPECT_EQ(label->targetAmount(), 7.0);
    EXPECT_EQ(arena->enemies.at(2)->amountDisplay->targetAmount(), 10.0);
    // Throws between positions without a character do nothing.
    arena->OwnAttack(2, 1);
    arena->EnemyAttack(1, 4);
}

TEST_F(BattleArenaTest, AMissingLayoutOrPointFallsBackToTheFirstAndAnEmptyArenaPlacesNothing) {
    GameData::Battle().MaxBattleID = 20;
    engine::GameObject* bare = Create("Bare");
    auto* empty = bare->AddComponent<BattleBackgroundUI>();
    empty->Init();
    EXPECT_EQ(empty->CurrentVisualBattleConfig(), nullptr);
    EXPECT_EQ(empty->ScrollPlane(), nullptr);

    // One layout with a single point per side for a battle of three.
    auto* layout = Create("Only", bare->transform())->AddComponent<BattleBackgroundVisualConfigHelper>();
    layout->championPositionPoints.emplace_back(Create("Own", layout->transform()));
    layout->enemyPositionPoints.emplace_back(Create("Foe", layout->transform()));
    empty->visualBattleConfigs.emplace_back(layout);
    // Battle 20 is the fifth of a map starting at 16, so it asks for index 4 and gets the single
    // layout instead; the log names the battle id, not the index.
    EXPECT_EQ(empty->CurrentVisualBattleConfig(), layout);
    EXPECT_TRUE(logs().Contains("Visual Battle Config 20 not found!"));
    EXPECT_EQ(layout->GetEnemyPosition(3), layout->GetEnemyPosition(1));
    EXPECT_TRUE(logs().Contains("Enemyposition 3 in Battlemap not defined"));
    // With no point at all there is nothing to fall back to and the result tests as false, so it
    // has to be checked before it is dereferenced.
    EXPECT_FALSE(Create("NoPoints")->AddComponent<BattleBackgroundVisualConfigHelper>()->GetChampionPosition(1));
}

} // namespace
} // namespace vellora
