/*
 * Covers companions from card tables and levelling to their walks across the world background. The
 * catalog here has no companions, so the levelling and card tests put models with a rarity
 * straight into GameData and call CompanionManager's static methods. The walk tests build a scene
 * instead: Loop takes a sequence from the background and an animal from the pool, the walk runs on
 * simulated time, and both are handed back at the end. A walk that cannot start, or is cut off by
 * a world reset, must leave no companion counted as active.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "champions/companions/CompanionAnimationSequenceUI.h"
#include "champions/companions/CompanionCatalog.h"
#include "champions/companions/CompanionManager.h"
#include "champions/companions/CompanionModel.h"
#include "champions/companions/CompanionSpellCardUI.h"
#include "champions/companions/CompanionUI.h"
#include "content/characters/AnimalPrefabs.h"
#include "core/boot/InitGame.h"
#include "core/boot/PrefabLoader.h"
#include "core/device/PlayerPrefs.h"
#include "core/media/SpriteLoader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "presentation/animals/AnimalHandler.h"
#include "presentation/animals/AnimalPool.h"
#include "presentation/world/WorldBackgroundUI.h"
#include "production/world/WorldObjects.h"
#include "support/GameStateTest.h"

namespace vellora {
namespace {

using engine::Vec3;
using C = CompanionCatalog;

// 2147483647 marks a level that cannot be bought: levels 0 and 11 lie outside the table, and a
// missing rarity has no card row. MaxCardsToCollect differs and treats a missing rarity like
// Common. Two sentinels added for levels 2 and 3 exceed an int, so the cumulated sum has to be
// wider.
TEST(CompanionCatalogTest, CardTablesSentinelsAndTheCumulatedCards) {
    EXPECT_EQ(C::MaxCardsToCollect(Rarity::Common), 3725);
    EXPECT_EQ(C::MaxCardsToCollect(Rarity::Great), 1847);
    EXPECT_EQ(C::MaxCardsToCollect(Rarity::Rare), 1237);
    EXPECT_EQ(C::MaxCardsToCollect(Rarity::Epic), 911);
    EXPECT_EQ(C::MaxCardsToCollect(Rarity::Legendary), 557);
    EXPECT_EQ(C::MaxCardsToCollect(Rarity{}), 3725);
    EXPECT_EQ(C::AmountCardsForLevel(4, Rarity::Epic), 25);
    EXPECT_EQ(C::CostForLevel(10), 2000);
    for (int level : {0, 11}) {
        EXPECT_EQ(C::AmountCardsForLevel(level, Rarity::Rare), 2147483647);
        EXPECT_EQ(C::CostForLevel(level), 2147483647);
    }
    EXPECT_EQ(C::AmountCardsForLevel(2, Rarity{}), 2147483647);
    // Levels 2 up to the level: what was spent to reach it, the whole table at 10.
    EXPECT_EQ(C::CumulatedCardsUntilLevel(1, Rarity::Common), 0);
    EXPECT_EQ(C::CumulatedCardsUntilLevel(3, Rarity::Common), 65);
    EXPECT_EQ(C::CumulatedCardsUntilLevel(10, Rarity::Legendary), 557);
    // A record without a rarity adds sentinels without overflowing.
    EXPECT_EQ(C::CumulatedCardsUntilLevel(3, Rarity{}), 2LL * 2147483647);
    EXPECT_TRUE(C::catalog().empty());
}

class CompanionsTest : public test::GameStateTest {
protected:
    // The rarity is set by hand because there is no catalog entry to supply it, and the card
    // tables depend on it.
    void Own(int id, int level, int amount, Rarity rarity) {
        CompanionModel model(id, level, amount);
        model.Rarity = rarity;
        model.Name = "Pip";
        GameData::Companions().insert_or_assign(id, model);
    }
};

TEST_F(CompanionsTest, LevellingNeedsCardsTokensAndALevelBelowTen) {
    Own(1, 3, 90, Rarity::Common); // level 4 asks 90 cards and 120 tokens
    GameData::SetTokens(119);
    EXPECT_FALSE(CompanionManager::CanLevelUpCompanion(1));
    GameData::SetTokens(120);
    EXPECT_TRUE(CompanionManager::CanLevelUpCompanion(1));
    CompanionManager::LevelUpCompanion(1);
    EXPECT_EQ(GameData::Companions().at(1).Level, 4);
    EXPECT_EQ(GameData::Companions().at(1).Amount, 0);
    EXPECT_EQ(GameData::Tokens(), 0);

    // Plenty of cards and tokens, so the refusal can come only from level 10 being the last.
    Own(2, 10, 5000, Rarity::Common);
    GameData::SetTokens(100000);
    EXPECT_FALSE(CompanionManager::CanLevelUpCompanion(2));
    EXPECT_FALSE(CompanionManager::CanLevelUpCompanion(99));
}

// The cap counts spent cards too. Companion 4 has used 4 of 557, so of the 1000 offered it keeps
// 553; companion 3 has used all 557 and keeps none.
TEST_F(CompanionsTest, CardsAreCappedAtTheRaritysTotalAndUnknownCompanionsStayUnowned) {
    Own(3, 10, 0, Rarity::Legendary); // every card spent already
    CompanionManager::AddCardsToCompanion(3, 50);
    EXPECT_EQ(GameData::Companions().at(3).Amount, 0);
    Own(4, 2, 0, Rarity::Legendary); // 4 of 557 spent
    CompanionManager::AddCardsToCompanion(4, 1000);
    EXPECT_EQ(GameData::Companions().at(4).CumulatedAmount(), 557);
    CompanionManager::UnlockCompanion(7);
    EXPECT_FALSE(GameData::Companions().count(7));
    EXPECT_TRUE(C::NotUnlockedCompanions().empty());
}

// An unowned companion shows the locked panel, an owned one the unlocked panel. The number in the
// sprite name follows the rarity, 4 for Epic, and is 0 for the level 0 model.
TEST_F(CompanionsTest, TheCardShowsLockedLevelZeroAndRarityLooks) {
    engine::GameObject* go = Create("Card");
    auto* card = go->AddComponent<CompanionSpellCardUI>();
    card->LockedPanel = Create("Locked", go->transform());
    card->UnlockedPanel = Create("Unlocked", go->transform());
    card->SimplePanel = Create("Simple", go->transform());
    card->background = Create("Background", go->transform())->AddComponent<engine::Image>();
    card->label = Create("Label", go->transform())->AddComponent<engine::Image>();
    auto spriteName = [](const engine::Ref<engine::Image>& image) {
        return image->sprite ? image->sprite->name() : std::string();
    };

    CompanionModel stranger(5, 1, 0);
    stranger.Rarity = Rarity::Rare;
    card->Init(stranger, CompanionSpellCardUI::State::none, false);
    EXPECT_TRUE(card->LockedPanel->activeSelf());
    EXPECT_FALSE(card->UnlockedPanel->activeSelf());
    EXPECT_FALSE(card->SimplePanel->activeSelf());

    CompanionModel zero(5, 0, 0);
    card->Init(zero, CompanionSpellCardUI::State::none, false);
    EXPECT_EQ(spriteName(card->background), "CANDS_card_bg_MajorLevel_0");
    EXPECT_EQ(spriteName(card->label), "CANDS_card_label_MajorLevel_0");

    Own(6, 2, 3, Rarity::Epic);
    card->Init(GameData::Companions().at(6), CompanionSpellCardUI::State::none, false);
    EXPECT_TRUE(card->UnlockedPanel->activeSelf());
    EXPECT_FALSE(card->LockedPanel->activeSelf());
    EXPECT_EQ(spriteName(card->background), "CANDS_card_bg_MajorLevel_4");
}

// A world background with its sequences, the animal pool filled with the
// seven animals, and the companion manager of the main scene.
class CompanionWalkTest : public test::GameStateTest {
protected:
    // Order matters: the animal templates are registered before the pool is created from them, and
    // the background is handed to WorldObjects before the manager exists. A second of simulated
    // time passes before a test touches the pool.
    void SetUp() override {
        GameStateTest::SetUp();
        Create("PrefabLoader")->AddComponent<PrefabLoader>();
        AnimalPrefabs::Register();
        pool = Create("AnimalPool")->AddComponent<AnimalPool>();
        pool->CreateAnimalPool();
        RunFor(1.0);
        auto* registry = Create("WorldObjects")->AddComponent<WorldObjects>();
        background = Create("Background")->AddComponent<WorldBackgroundUI>();
        registry->SetWorldBackgroundUI(background);
        manager = Create("CompanionManager")->AddComponent<CompanionManager>();
    }
    // Templates live outside the scene, so they are unregistered by name here, or they would reach
    // the next test.
    void TearDown() override {
        engine::Resources::UnregisterTemplate("AnimalPoolPrefab");
        for (std::string_view name : AnimalPool::currentUnlockedAnimalsDEV) engine::Resources::UnregisterTemplate(name);
        GameStateTest::TearDown();
    }
    // A sequence along x, pausing on the points listed.
    CompanionAnimationSequenceUI* Sequence(int points, std::vector<int> pauses = {}) {
        engine::GameObject* go = Create("Sequence");
        auto* sequence = go->AddComponent<CompanionAnimationSequenceUI>();
        for (int i = 0; i < points; ++i) {
            engine::GameObject* p = Create("Point", go->transform());
            // Points stand 3 units apart at height 1, so an animal's x tells which leg it is on:
            // between 3 and 6 is the second.
            p->transform()->SetPosition({static_cast<float>(i) * 3.0f, 1.0f, 0.0f});
            auto* point = p->AddComponent<CompanionAnimationSequencePointHelper>();
            point->idleAtThisPos = std::find(pauses.begin(), pauses.end(), i) != pauses.end();
            sequence->positions.emplace_back(point);
        }
        background->animationSequencePool.emplace_back(sequence);
        return sequence;
    }
    static Vec3 At(const AnimalHandler* animal) { return animal->transform()->position(); }
    static bool Near(Vec3 a, Vec3 b) { return engine::Vec3::Distance(a, b) < 0.05f; }

    AnimalPool* pool = nullptr;
    WorldBackgroundUI* background = nullptr;
    CompanionManager* manager = nullptr;
};

// Each leg lasts 15 s and the rest 10 s, so the marks are 15, 30, 40 and 55 s. Positions are
// probed at most one second away from a mark.
TEST_F(CompanionWalkTest, FourPointsWithAPauseOnTheThirdWalkFifteenFifteenRestTenWalkFifteen) {
    Sequence(4, {2});
    // The back of the pool holds the animal Loop will take; it also returns to the back, as
    // checked at the end.
    AnimalHandler* pug = pool->pool().back().get();
    manager->Loop();
    EXPECT_FLOAT_EQ(manager->amountActiveCompanions, 1.0f);
    EXPECT_TRUE(Near(At(pug), {0, 1, 0}));
    RunFor(14.5);
    EXPECT_FALSE(Near(At(pug), {3, 1, 0}));
    RunFor(1.0); // 15.5 s
    EXPECT_GT(At(pug).x, 3.0f);
    RunFor(15.0); // 30.5 s: resting on point 2
    EXPECT_TRUE(Near(At(pug), {6, 1, 0}));
    RunFor(9.0); // 39.5 s: still resting
    EXPECT_TRUE(Near(At(pug), {6, 1, 0}));
    RunFor(1.5); // 41 s: on to the last point
    EXPECT_GT(At(pug).x, 6.05f);
    RunFor(13.0); // 54 s
    EXPECT_FLOAT_EQ(manager->amountActiveCompanions, 1.0f);
    RunFor(1.5); // 55.5 s: home
    EXPECT_FLOAT_EQ(manager->amountActiveCompanions, 0.0f);
    EXPECT_EQ(At(pug), AnimalPool::PoolPosition);
    EXPECT_EQ(pool->pool().back().get(), pug);
    // The sequence comes back to the background 5 s later.
    EXPECT_TRUE(background->animationSequencePool.empty());
    RunFor(5.5);
    EXPECT_EQ(background->animationSequencePool.size(), 1u);
}

TEST_F(CompanionWalkTest, AtMostFiveWalksWithBetterGraphicsElseTwo) {
    const struct {
        bool betterGraphics;
        float walks;
    } cases[] = {{true, 5.0f}, {false, 2.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.betterGraphics);
        SaveGameManager::PlayerPrefs::SwitchBetterGraphicsDisabled(!c.betterGraphics);
        // Seven sequences and seven animals exceed both limits, so the cap decides and not a
        // shortage.
        for (int i = 0; i < 7; ++i) Sequence(3);
        for (int i = 0; i < 7; ++i) manager->Loop();
        EXPECT_FLOAT_EQ(manager->amountActiveCompanions, c.walks);
        // A world switch ends the walks and sends the animals home.
        InitGame::OnGlobalWorldResetEvent.Raise();
        EXPECT_FLOAT_EQ(manager->amountActiveCompanions, 0.0f);
        EXPECT_EQ(pool->pool().size(), 7u);
        // A walk over three points lasts 30 s, so a minute gives any step left over from a
        // cancelled walk time to change the count again.
        RunFor(60.0);
        EXPECT_FLOAT_EQ(manager->amountActiveCompanions, 0.0f);
        // Sequences from this round would otherwise add to the seven of the next.
        background->animationSequencePool.clear();
    }
}

TEST_F(CompanionWalkTest, WithoutAFreeAnimalTheSequenceIsHandedBack) {
    Sequence(3);
    // Animals drawn here are not given back, which leaves the pool empty for Loop.
    while (pool->GetRandomAnimal()) {
    }
    // Without an animal no walk may be counted. The sequence must be in the background's pool
    // again after the 5 s delay, or it would be lost for later walks.
    manager->Loop();
    EXPECT_FLOAT_EQ(manager->amountActiveCompanions, 0.0f);
    EXPECT_TRUE(logs().Contains("Animal Pool is empty. Returning null."));
    RunFor(5.5);
    EXPECT_EQ(background->animationSequencePool.size(), 1u);
}

// Two points have indexes 0 and 1, so 5 is answered with point 1 and logged instead of reading
// past the end.
TEST_F(CompanionWalkTest, APointPastTheEndIsTheLastWithAnError) {
    CompanionAnimationSequenceUI* sequence = Sequence(2);
    EXPECT_EQ(sequence->GetSequencePoint(5), sequence->positions.back().get());
    EXPECT_TRUE(logs().Contains(
        "CompanionAnimationSequence Point not defined for pos: 5\nTotal amount configured sequence points: 2"));
}

} // namespace
} // namespace vellora
