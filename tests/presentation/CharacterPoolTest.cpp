#include <gtest/gtest.h>

#include "presentation/CharacterPool.h"
#include "support/EngineTest.h"

namespace vellora {
namespace {

class CharacterPoolTest : public test::EngineTest {};

TEST_F(CharacterPoolTest, StartUpWaitByDeviceMemory) {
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
    EXPECT_EQ(pool->pooledCount(), 1);
    RunFor(0.4);
    EXPECT_LT(pool->pooledCount(), 20);
    RunFor(0.5);
    EXPECT_EQ(pool->pooledCount(), 20);

    for (int i = 0; i < 20; ++i) pool->GetCharacter({1, 2, 0}, CharacterHandler::LayerManagementType::initial);
    EXPECT_FALSE(logs().Contains("Pool empty"));
    CharacterHandler* extra = pool->GetCharacter({3, 4, 0}, CharacterHandler::LayerManagementType::continuous);
    EXPECT_TRUE(logs().Contains("Pool empty. Creating additional character #21"));
    EXPECT_EQ(extra->currentType, CharacterHandler::LayerManagementType::continuous);
    EXPECT_EQ(extra->transform()->position(), engine::Vec3(3, 4, 0));
}

} // namespace
} // namespace vellora
