#pragma once
#include <memory>

#include "core/save/DataLoader.h"
#include "core/GameData.h"
#include "support/EngineTest.h"

namespace vellora::test {

// The engine fixture with a live new-player save record behind GameData.
class GameStateTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        loader = std::make_unique<DataLoader>();
    }
    void TearDown() override {
        loader.reset();
        EngineTest::TearDown();
    }

    GameDataModel& data() { return loader->gameData; }

    std::unique_ptr<DataLoader> loader;
};

} // namespace vellora::test
