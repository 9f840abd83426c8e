/*
 * Gives a test a save record on a fixed clock without starting an engine. The constructor installs
 * the clock before it creates the loader, so the record's times come from Start().
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "core/save/DataLoader.h"
#include "core/time/ServerTimeManager.h"
#include "engine/time/DateTime.h"
#include "engine/time/WallClock.h"

namespace vellora::testing {

// A save owner with a new-player record built on a fake clock.
class GameDataFixture : public ::testing::Test {
protected:
    static engine::DateTime Start() {
        return engine::DateTime::FromCivil(2024, 5, 2, 7, 15, 31, engine::DateTimeKind::Utc);
    }

    GameDataFixture() : clock(std::make_shared<engine::FakeWallClock>(Start())) {
        engine::WallClock::Install(clock);
        loader = std::make_unique<DataLoader>();
    }
    ~GameDataFixture() override {
        // The loader goes while the fake clock is still installed; the server time is then reset
        // so it doesn't carry over to the next test.
        loader.reset();
        ServerTimeManager::SetServerTime(engine::DateTime());
        engine::WallClock::Install(nullptr);
    }

    GameDataModel& data() { return loader->gameData; }

    std::shared_ptr<engine::FakeWallClock> clock;
    std::unique_ptr<DataLoader> loader;
};

} // namespace vellora::testing
