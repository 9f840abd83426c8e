/*
 * Takes the character pool through its whole cycle: the paced fill, lending from the front of the
 * queue, taking back at its end, and the sweep of the world on a reset. The fill spreads its work
 * over many frames, so the tests step the engine before they count. Each loan sets a position and
 * a sorting mode, and the borrower may switch that mode later. An entry in the queue can outlive
 * its character, so the number of entries and the number of living characters are two different
 * things.
 */
#include <gtest/gtest.h>

#include "content/characters/CharacterPrefab.h"
#include "core/boot/InitGame.h"
#include "core/boot/PrefabLoader.h"
#include "core/loading/LoadingBarFillSpriteHelper.h"
#include "core/media/SpriteLoader.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Resources.h"
#include "presentation/characters/CharacterBattleHandler.h"
#include "presentation/characters/CharacterCarrierExport.h"
#include "presentation/movers/CharacterMovementHandler.h"
#include "presentation/characters/CharacterOutfitHandler.h"
#include "presentation/characters/CharacterPool.h"
#include "presentation/characters/CharacterRig.h"
#include "presentation/world/ContinuousLayerHelper.h"
#include "presentation/world/InitialLayerHelper.h"
#include "stations/carrier/CarrierCarrierUI.h"
#include "support/EngineTest.h"

namespace vellora {
namespace {

using engine::Vec3;
using Layer = CharacterHandler::LayerManagementType;

// A pool as the game has it: the loader, the character template, the pool object.
class CharacterPoolTest : public test::EngineTest {
protected:
    // The loader and the template are in place before the pool object. The pool starts out empty;
    // its characters come with CreateCharacterPool, which each test calls when its device is set
    // up.
    void SetUp() override {
        EngineTest::SetUp();
        Create("PrefabLoader")->AddComponent<PrefabLoader>();
        CharacterPrefab::Register();
        pool = Create("CharacterPool")->AddComponent<CharacterPool>();
    }
    // The template is taken out while the engine still stands, so that it does not stay registered
    // beyond this test.
    void TearDown() override {
        engine::Resources::UnregisterTemplate("CharacterPrefab");
        EngineTest::TearDown();
    }
    // The pool filled as at start-up, on a device with that much memory.
    void Fill(int memoryMB = 1500) {
        // Kind and memory are set before the call, since the pacing is worked out from them. Two
        // seconds are ample at 1500 MB: the four long pauses take 0.3 s together and the other
        // characters follow one a frame.
        platform().SetKind(engine::PlatformKind::Android);
        platform().SetSystemMemoryMB(memoryMB);
        CharacterPool::CreateCharacterPool();
        RunFor(2.0);
        ASSERT_EQ(pool->pooledCount(), 20);
    }

    // Belongs to its game object, not to the fixture; a test that destroys that object has to
    // point this at the new pool.
    CharacterPool* pool = nullptr;
};

TEST_F(CharacterPoolTest, TheFillIsPacedByTheDevicesMemory) {
    struct Case {
        engine::PlatformKind kind;
        int memoryMB;
        float x, pause, shortPause, budget, startUpWait;
    };
    // In each row the other figures follow from x: 0.15 / x, 0.03 / x, 6 / x and 4.4 / x. For x =
    // 4 that gives 0.0375, 0.0075, 1.5 and 1.1. A memory of zero or less is paced like the 1500 MB
    // device, on either platform.
    const Case cases[] = {
        {engine::PlatformKind::Android, 1500, 2.0f, 0.075f, 0.015f, 3.0f, 2.2f},
        {engine::PlatformKind::IPhone, 3000, 6.0f, 0.025f, 0.005f, 1.0f, 0.7333333f},
        {engine::PlatformKind::Android, 4000, 4.0f, 0.0375f, 0.0075f, 1.5f, 1.1f},
        {engine::PlatformKind::Android, 0, 2.0f, 0.075f, 0.015f, 3.0f, 2.2f}, // the query failed
        {engine::PlatformKind::IPhone, -1, 2.0f, 0.075f, 0.015f, 3.0f, 2.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.memoryMB);
        platform().SetKind(c.kind);
        platform().SetSystemMemoryMB(c.memoryMB);
        const CharacterPool::FillPacing p = CharacterPool::DevicePacing();
        EXPECT_FLOAT_EQ(p.x, c.x);
        EXPECT_FLOAT_EQ(p.pause, c.pause);
        EXPECT_FLOAT_EQ(p.shortPause, c.shortPause);
        EXPECT_FLOAT_EQ(p.budget, c.budget);
        EXPECT_FLOAT_EQ(p.startUpWait, c.startUpWait);
        // The long pause follows every third of the first half, while the
        // first half of the budget lasts.
        EXPECT_EQ(CharacterPool::FillPause(p, 0, 20, 0.0), p.pause);
        // Index 9 still gets the long pause, being divisible by 3 and below 20 / 2. Index 12 is
        // divisible by 3 as well but lies in the second half, and 1 is not divisible.
        EXPECT_EQ(CharacterPool::FillPause(p, 9, 20, 0.0), p.pause);
        EXPECT_EQ(CharacterPool::FillPause(p, 1, 20, 0.0), p.shortPause);
        EXPECT_EQ(CharacterPool::FillPause(p, 12, 20, 0.0), p.shortPause);
        // Exactly half of the budget already counts as used up, so index 3 loses the long pause it
        // would get at 0.0.
        EXPECT_EQ(CharacterPool::FillPause(p, 3, 20, p.budget * 0.5), p.shortPause);
    }
}

TEST_F(CharacterPoolTest, TwentyAreMadeOverFramesAndTheFillStopsAfterItsBudget) {
    platform().SetKind(engine::PlatformKind::Android);
    platform().SetSystemMemoryMB(1500);
    // The call returns the start-up wait of this device and has made the first character by the
    // time it returns.
    EXPECT_FLOAT_EQ(CharacterPool::CreateCharacterPool(), 2.2f);
    // The first at once, the second after 0.075 s, then one a frame until
    // the next long pause after the fourth.
    EXPECT_EQ(pool->pooledCount(), 1);
    Step(4);
    EXPECT_EQ(pool->pooledCount(), 1);
    // Four frames fall short of the 0.075 s pause and the fifth completes it. The pauses after
    // indices 1 and 2 are only 0.015 s, over within a frame each, so two more steps bring the
    // count to 4.
    Step();
    EXPECT_EQ(pool->pooledCount(), 2);
    Step(2);
    EXPECT_EQ(pool->pooledCount(), 4);
    Step(4);
    EXPECT_EQ(pool->pooledCount(), 4);
    RunFor(1.0);
    ASSERT_EQ(pool->pooledCount(), 20);
    EXPECT_EQ(pool->pool().front()->gameObject()->name(), "Character_0");
    EXPECT_EQ(pool->pool().back()->gameObject()->name(), "Character_19");
    // Parked, at the pool's scale, in the fallback outfit.
    const CharacterHandler* first = pool->pool().front().get();
    EXPECT_EQ(first->transform()->position(), CharacterPool::PoolPosition);
    EXPECT_EQ(first->transform()->localScale(), Vec3(0.8f, 0.8f, 0.8f));
    EXPECT_EQ(first->GetComponent<CharacterRig>()->baseOutfitName, "default_1");

    // A slow device: more than 3 s have passed by the fourth character, and
    // the fill ends there.
    engine::Object::Destroy(pool->gameObject());
    // The step lets the destruction finish, so the old pool is gone before the next one is made.
    Step();
    pool = Create("CharacterPool2")->AddComponent<CharacterPool>();
    CharacterPool::CreateCharacterPool();
    // The same path as above: five steps to the second character and two more to the fourth. The
    // fill is now in a long pause, and the clock jumps past its 3 s budget there.
    Step(7);
    ASSERT_EQ(pool->pooledCount(), 4);
    clock().AdvanceSeconds(3.01);
    RunFor(2.0);
    EXPECT_EQ(pool->pooledCount(), 4);
}

TEST_F(CharacterPoolTest, AnEmptyPoolMakesAddonCharactersAndCountsThem) {
    Fill();
    // Twenty loans use up the pool exactly; the last one still finds an entry, so nothing is
    // logged yet.
    for (int i = 0; i < 20; ++i) pool->GetCharacter({1, 2, 0}, Layer::initial);
    EXPECT_EQ(logs().Count("Pool empty"), 0);
    CharacterHandler* extra = pool->GetCharacter({3, 4, 0}, Layer::continuous);
    EXPECT_TRUE(logs().Contains("Pool empty. Creating additional character #1"));
    EXPECT_EQ(extra->gameObject()->name(), "AddonCharacter");
    EXPECT_EQ(extra->transform()->position(), Vec3(3, 4, 0));
    EXPECT_EQ(extra->currentType, Layer::continuous);
    pool->GetCharacter({}, Layer::initial);
    EXPECT_TRUE(logs().Contains("Pool empty. Creating additional character #2"));
    // Extras go straight to the borrower and are counted, not queued, so the pool stays at zero.
    EXPECT_EQ(pool->additionalCustomersCounter, 2);
    EXPECT_EQ(pool->pooledCount(), 0);
}

// A walker, an enlarged fighter: what the borrower added goes, the sorting
// mode stays until the character is lent again.
TEST_F(CharacterPoolTest, AReturnedCharacterIsPlainAgainAndListedOnce) {
    Fill();
    CharacterHandler* walker = pool->GetCharacter({2, -3, 0}, Layer::initial);
    engine::GameObject* go = walker->gameObject();
    go->AddComponent<CarrierCarrierUI>();
    go->AddComponent<CharacterCarrierExport>();
    walker->SetLayerType(Layer::continuous);
    walker->EnableAmount(true, true);
    walker->SetAmount(12, 0.5f, 0.0f, false, true, false, "", "", true);
    pool->ReturnCharacter(walker);
    // The second return must change nothing: 19 were left during the loan, so the count has to be
    // 20 and not 21.
    pool->ReturnCharacter(walker);
    EXPECT_EQ(pool->pooledCount(), 20);
    // A returned character joins the end of the queue, so the other 19 are lent before its turn
    // comes again.
    EXPECT_EQ(pool->pool().back().get(), walker);
    EXPECT_EQ(go->GetComponent<CarrierCarrierUI>(), nullptr);
    EXPECT_EQ(go->GetComponent<CharacterCarrierExport>(), nullptr);
    EXPECT_EQ(walker->transform()->position(), CharacterPool::PoolPosition);
    EXPECT_FALSE(walker->amountPanel->activeSelf());
    EXPECT_EQ(walker->currentType, Layer::continuous);
    EXPECT_TRUE(go->activeSelf());
    const auto* bar = walker->slider->GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(bar->sprite, SpriteLoader::GetSpriteByName("LoadingBar_FillerYellow"));

    // The walker is at the back, so this is a different character. It is mirrored, enlarged and
    // switched off before it goes back, and the return has to undo all of it: x from -2 to 0.8,
    // and active again.
    CharacterHandler* boss = pool->GetCharacter({5, 5, 0}, Layer::initial);
    boss->gameObject()->AddComponent<CharacterBattleHandler>()->SetType(CharacterBattleHandler::Type::Enemy);
    boss->transform()->SetLocalScale({-2.0f, 2.0f, 2.0f});
    boss->gameObject()->SetActive(false);
    pool->ReturnCharacter(boss);
    EXPECT_EQ(boss->transform()->localScale(), Vec3(0.8f, 0.8f, 0.8f));
    EXPECT_EQ(boss->GetComponent<CharacterBattleHandler>(), nullptr);
    EXPECT_TRUE(boss->gameObject()->activeSelf());
    EXPECT_EQ(bar->sprite, SpriteLoader::GetSpriteByName("LoadingBar_FillerYellow"));

    // Lent again in turn; the next lending sets the mode asked for.
    while (pool->pool().front().get() != walker) pool->GetCharacter({}, Layer::initial);
    // The loop has lent out those ahead of the walker, so this loan must take it. Asking for
    // initial also switches off the helper left over from its continuous mode.
    EXPECT_EQ(pool->GetCharacter({0, 1, 0}, Layer::initial), walker);
    EXPECT_EQ(walker->currentType, Layer::initial);
    EXPECT_FALSE(go->GetComponent<ContinuousLayerHelper>()->enabled());
}

// Sorted once where it is placed, or in every frame it moves, by its feet.
TEST_F(CharacterPoolTest, ALentCharacterSortsByItsFeet) {
    Fill();
    CharacterHandler* character = pool->GetCharacter({1, 2, 0}, Layer::initial);
    engine::GameObject* go = character->gameObject();
    auto* once = go->GetComponent<InitialLayerHelper>();
    ASSERT_NE(once, nullptr);
    EXPECT_TRUE(once->isCharacter);
    EXPECT_EQ(once->layerOrderReferencePoint.get(), character->movement->positionPointForLayerHandling.get());
    // The order is -100 times the height: y = 2 gives -200, and 3.5 gives -350 further down.
    // Whoever stands lower gets the higher order. It is right straight after the loan, without a
    // step.
    EXPECT_EQ(character->sortingGroup->sortingOrder, -200);

    character->SetLayerType(Layer::continuous);
    auto* follow = go->GetComponent<ContinuousLayerHelper>();
    ASSERT_NE(follow, nullptr);
    EXPECT_TRUE(follow->isCharacter && follow->enabled());
    EXPECT_FALSE(once->enabled());
    character->SetPosition({1, 3.5f, 0});
    // Continuous sorting works frame by frame, so a step comes before the order is read.
    Step();
    EXPECT_EQ(character->sortingGroup->sortingOrder, -350);

    // Both helpers stay on the object; a change of mode only flips which one is enabled, so that
    // they do not both write the order.
    character->SetLayerType(Layer::initial);
    EXPECT_TRUE(once->enabled());
    EXPECT_FALSE(follow->enabled());
    character->SetPosition({1, 5, 0});
    Step();
    // The move to y = 5 is not followed in this mode: the order keeps its -350 until it is asked
    // for explicitly, which then gives -500.
    EXPECT_EQ(character->sortingGroup->sortingOrder, -350);
    character->SetLayerForCurrentPosition();
    EXPECT_EQ(character->sortingGroup->sortingOrder, -500);
}

// Champions out at a dock come back; characters parked at the pool stay; a
// skipper built into a ship comes in too, and once its ship is gone its
// entry is handed out as a new character.
TEST_F(CharacterPoolTest, AWorldSwitchSendsBackWhoIsOutInTheWorld) {
    Fill();
    CharacterHandler* champion = pool->GetCharacter({3, 1, 0}, Layer::initial);
    // On loan, but only 0.005 from the parking spot: the sweep goes by position and takes it for
    // parked, so it does not rejoin the queue.
    CharacterHandler* nearby = pool->GetCharacter(CharacterPool::PoolPosition + Vec3{0.005f, 0, 0}, Layer::initial);
    engine::GameObject* ship = Create("Ship");
    // Made from the template directly, so the pool has not held it and it is not in the count of
    // 18. As a child of the ship it is destroyed together with it.
    engine::GameObject* skipper = engine::Resources::Instantiate("CharacterPrefab", {6, -2, 0}, ship->transform());
    Step(); // they start, and listen
    EXPECT_EQ(pool->pooledCount(), 18);
    // Out on a walk, and waiting to load, when the world goes.
    int walked = 0;
    champion->movement->StartMovingTo(
        Vec3{5, 2, 0}, 3.0f, [&walked] { ++walked; }, PellickExtensions::Direction_h::none,
        CharacterMovementHandler::MovementAnimation::walking);
    // Now a walk and a wait have each been given a callback; the reset has to drop both, or they
    // would still fire for a character back in the pool.
    champion->movement->StartWaiting(1.0f, [&walked] { ++walked; });
    Step();

    InitGame::OnGlobalWorldResetEvent.Raise();
    // Runs well past the 1 s wait, so a callback that survived the reset would have been counted
    // by now.
    RunFor(4.0);
    EXPECT_EQ(walked, 0);
    EXPECT_EQ(champion->transform()->position(), CharacterPool::PoolPosition);
    EXPECT_TRUE(pool->Contains(champion));
    EXPECT_FALSE(pool->Contains(nearby));
    EXPECT_TRUE(pool->Contains(skipper->GetComponent<CharacterHandler>()));
    // The 18 that stayed, plus the champion and the skipper; the nearby one is still out.
    EXPECT_EQ(pool->pooledCount(), 20);

    engine::Object::Destroy(ship);
    Step();
    // The skipper's entry is still queued, but its character is gone and pooledCount leaves it
    // out: 20 entries, 19 characters.
    EXPECT_EQ(pool->pooledCount(), 19);
    for (int i = 0; i < 19; ++i) pool->GetCharacter({}, Layer::initial);
    // The 19 loans use up the living characters and leave the entry without one. A new character
    // is made for it at the place asked for, so the borrower does not get null.
    CharacterHandler* replacement = pool->GetCharacter({1, 1, 0}, Layer::initial);
    ASSERT_NE(replacement, nullptr);
    EXPECT_EQ(replacement->gameObject()->name(), "Replacing Null Character");
    EXPECT_EQ(replacement->transform()->position(), Vec3(1, 1, 0));
    // A replacement is no extra: it takes up an existing entry, so the counter stays at 0 and the
    // queue ends empty.
    EXPECT_EQ(pool->additionalCustomersCounter, 0);
    EXPECT_TRUE(pool->pool().empty());
    EXPECT_EQ(logs().Count("Pool empty"), 0);
}

} // namespace
} // namespace vellora
