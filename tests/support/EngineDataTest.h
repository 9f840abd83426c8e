#pragma once
#include <memory>

#include "core/DataLoader.h"
#include "support/EngineTest.h"

namespace vellora::test {

// The engine fixture with a save owner holding a new-player record, for game
// code that reads the record while routines, timers and settings run.
class EngineDataTest : public EngineTest {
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
