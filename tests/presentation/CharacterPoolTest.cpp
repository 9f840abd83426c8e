/*
 * Checks how the character pool is filled, how it hands characters out and how it takes them back
 * after a world reset. The simulated platform's memory size sets the filling speed, and running
 * the engine forward lets the pool fill. A request to an empty pool creates a further character
 * instead of failing. The last test gives a character movement, a job component and a child
 * object, raises the reset event and expects the same character back without them.
 */
#include <gtest/gtest.h>

#include "content/CharacterPrefab.h"
#include "core/ConstantsCatalog.h"
#include "core/boot/InitGame.h"
#include "core/boot/PrefabLoader.h"
#include "core/media/SpriteLoader.h"
#include "presentation/CharacterCarrierExport.h"
#include "presentation/CharacterExpressionHandler.h"
#include "presentation/CharacterOutfitHandler.h"
#include "presentation/CharacterMovementHandler.h"
#include "presentation/CharacterPool.h"
#include "presentation/CharacterRig.h"
#include "support/EngineTest.h"

namespace vellora {
namespace {

class CharacterPoolTest : public test::EngineTest {};

TEST_F(CharacterPoolTest, StartUpWaitByDeviceMemory) {
    // The expected wait is 4 / x * 1.1 seconds, where x is the memory in GB but not below 2. With
    // 8192 MB that is 0.55 s, with 1024 MB 2.2 s. On an iPhone 3072 MB counts as 6 GB, giving
    // about 0.73 s.
    struct Case {
        engine::PlatformKind kind;
        int memoryMB;
        float seconds;
    };
    const Case cases[] = {
        {engine::PlatformKind::Android, 8192, 4.0f / 8.0f * 1.1f},
        {engine::PlatformKind::Android, 3072, 4.0f / 3.0f * 1.1f},
        {engine::PlatformKind::Android, 1024, 4.0f / 2.0f * 1.1f}, // at least 2
        {engine::PlatformKind::Android, 0, 4.0f / 2.0f * 1.1f},    // unreadable
        {engine::PlatformKind::IPhone, 3072, 4.0f / 6.0f * 1.1f},  // doubled
    };
    for (const Case& c : cases) {
        platform().SetKind(c.kind);
        platform().SetSystemMemoryMB(c.memoryMB);
        EXPECT_FLOAT_EQ(CharacterPool::CreateCharacterPool(), c.seconds) << c.memoryMB;
    }
}

TEST_F(CharacterPoolTest, FillsOverTimeAndCreatesMoreWhenEmpty) {
    platform().SetKind(engine::PlatformKind::Android);
    platform().SetSystemMemoryMB(4096); // x = 4: one character every 0.0375 s
    auto* pool = Create("CharacterPool")->AddComponent<CharacterPool>();
    CharacterPool::CreateCharacterPool();
    // The first character is there at once; the others follow over time.
    EXPECT_EQ(pool->pooledCount(), 1);
    // At 0.0375 s a character, 0.4 s is enough for about ten more, so the pool is still short of
    // 20. After 0.9 s in all there would have been time for 24, so the exact 20 shows that filling
    // stops there.
    RunFor(0.4);
    EXPECT_LT(pool->pooledCount(), 20);
    RunFor(0.5);
    EXPECT_EQ(pool->pooledCount(), 20);

    // Takes out exactly what was pooled, so these requests must not log the warning; the next one
    // finds the pool empty and gets number 21.
    for (int i = 0; i < 20; ++i) pool->GetCharacter({1, 2, 0}, CharacterHandler::LayerManagementType::initial);
    EXPECT_FALSE(logs().Contains("Pool empty"));
    CharacterHandler* extra = pool->GetCharacter({3, 4, 0}, CharacterHandler::LayerManagementType::continuous);
    EXPECT_TRUE(logs().Contains("Pool empty. Creating additional character #21"));
    EXPECT_EQ(extra->currentType, CharacterHandler::LayerManagementType::continuous);
    EXPECT_EQ(extra->transform()->position(), engine::Vec3(3, 4, 0));
}

// Characters are made from the template in the fallback outfit; a world
// reset strips what their job added and keeps the character itself.
TEST_F(CharacterPoolTest, CharactersAreDressedAndComeBackWhole) {
    // The loader and the registered prefab are set up before the pool is asked for a character;
    // the last check of this test confirms that no prefab lookup failed.
    Create("PrefabLoader")->AddComponent<PrefabLoader>();
    CharacterPrefab::Register();
    auto* pool = Create("CharacterPool")->AddComponent<CharacterPool>();
    CharacterHandler* character = pool->GetCharacter({1, 2, 0}, CharacterHandler::LayerManagementType::initial);
    engine::GameObject* go = character->gameObject();
    auto* rig = go->GetComponent<CharacterRig>();
    ASSERT_NE(rig, nullptr);
    EXPECT_EQ(rig->baseOutfitName, "default_1");
    EXPECT_EQ(rig->clothes.size(), 12u);
    EXPECT_EQ(rig->hairRenderer->sprite, SpriteLoader::GetOutfitSprite("PushedBack"));
    EXPECT_EQ(go->transform()->localScale(), engine::Vec3(0.8f, 0.8f, 0.8f));

    // Out on a walk, and waiting to load, when the world goes.
    CharacterMovementHandler* movement = character->movement;
    ASSERT_NE(movement, nullptr);
    EXPECT_EQ(movement->character.get(), rig);
    // Shared by the callbacks of the walk and of the wait, so a single 0 at the end shows that
    // neither was called.
    int walked = 0;
    movement->StartMovingTo(
        engine::Vec3{5, 2, 0}, 3.0f, [&walked] { ++walked; }, PellickExtensions::Direction_h::none,
        CharacterMovementHandler::MovementAnimation::walking);
    movement->StartWaiting(1.0f, [&walked] { ++walked; });
    // This component and the "Arrow" child stand for what a job leaves on a character; both must
    // be gone after the reset.
    go->AddComponent<CharacterCarrierExport>();
    engine::GameObject::Create("Arrow", go->transform());
    InitGame::OnGlobalWorldResetEvent.Raise();
    Step();
    // Runs well past the 1 s wait, so a callback that was not cancelled would have had time to
    // fire.
    RunFor(4.0);
    EXPECT_EQ(walked, 0);
    EXPECT_EQ(go->transform()->position(), ConstantsCatalog::characterPoolPosition);
    // Compares pointers: the reset keeps this very component and does not replace it with a new
    // one.
    EXPECT_EQ(go->GetComponent<CharacterMovementHandler>(), movement);
    EXPECT_TRUE(movement->positionPointForLayerHandling);
    EXPECT_EQ(go->GetComponent<CharacterCarrierExport>(), nullptr);
    EXPECT_EQ(go->transform()->Find("Arrow"), nullptr);
    EXPECT_EQ(go->GetComponent<CharacterRig>(), rig);
    EXPECT_NE(go->GetComponent<CharacterOutfitHandler>(), nullptr);
    EXPECT_NE(go->GetComponent<CharacterExpressionHandler>(), nullptr);
    EXPECT_TRUE(rig->parts);
    EXPECT_EQ(rig->baseOutfitName, "default_1");
    // Getting the same pointer again shows that the reset put the character back into the pool.
    EXPECT_EQ(pool->GetCharacter({0, 0, 0}, CharacterHandler::LayerManagementType::initial), character);
    EXPECT_FALSE(logs().Contains("Could not find prefab"));
}

} // namespace
} // namespace vellora
