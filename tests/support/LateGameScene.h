#pragma once
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "champions/ChampionModel.h"
#include "core/boot/GameScenes.h"
#include "core/boot/InitGame.h"
#include "core/economy/WelcomeBackWindow.h"
#include "core/save/DataLoader.h"
#include "core/save/SaveFilePipeline.h"
#include "engine/Engine.h"
#include "engine/FileLogSink.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/StaticReset.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/platform/FakePlatform.h"
#include "engine/platform/MemoryKeyValueStore.h"
#include "engine/platform/NullWindowBackend.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/WallClock.h"
#include "support/LateGameRecord.h"

namespace vellora::testing {

// World 3 of the late-game record with every station bought and run by a
// manager and a high-level champion, booted from its save as the game boots
// (scenes, HUD, windows, camera, character pool) on the null back ends at
// 1080 x 1920, the greeting closed, then played for a minute: the ships,
// carriers, walkers, the export ship and the characters are under way. For
// benchmarks and tests of a full world; Step runs one more frame.
//
//   testing::LateGameScene scene;
//   scene.Step();
//   scene.engine().renderer() ...
class LateGameScene {
public:
    static constexpr float kDt = 1.0f / 64.0f;
    static constexpr int kWorld = 3;
    // Changes the engine's back ends before it is made (an offscreen renderer, say).
    using EngineConfigHook = std::function<void(engine::EngineConfig&)>;

    explicit LateGameScene(double playSeconds = 60.0, EngineConfigHook configure = nullptr) {
        engine::StaticReset::ResetAll();
        std::string pattern = (std::filesystem::temp_directory_path() / "vellora-scene-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("no temp directory for the scene");
        dataDir_ = pattern;
        // The log goes where the game's goes: its file, every line with its stack trace.
        engine::Log::SetSinks(
            {std::make_shared<engine::FileLogSink>(dataDir_ + "/vellora.log", dataDir_ + "/vellora.prev.log")});
        clock_ = std::make_shared<engine::FakeWallClock>(Now());
        engine::WallClock::Install(clock_);
        engine::Random::Shared().Seed(20240502);
        WriteSave();

        engine::PlatformInfo info = engine::FakePlatform::Defaults();
        info.kind = engine::PlatformKind::Desktop;
        info.dataDirectory = dataDir_;
        engine::EngineConfig config;
        config.platform = std::make_unique<engine::FakePlatform>(info);
        config.store = std::make_unique<engine::MemoryKeyValueStore>();
        config.window = std::make_unique<engine::NullWindowBackend>(1080, 1920);
        config.audio = std::make_unique<engine::NullAudioBackend>();
        if (configure) configure(config);
        engine_ = std::make_unique<engine::Engine>(std::move(config));

        GameScenes::Register();
        engine::SceneManager::LoadScene(GameScenes::Boot);
        for (int frame = 0; !(InitGame::instance && InitGame::instance->MainSceneLoaded); ++frame) {
            if (frame > 64 * 60) throw std::runtime_error("the late-game world did not load");
            Step();
        }
        if (WelcomeBackWindow::instance && WelcomeBackWindow::instance->IsOpen())
            WelcomeBackWindow::instance->BaseClose();
        Run(playSeconds);
    }
    ~LateGameScene() {
        engine_->Shutdown();
        engine_.reset();
        engine::StaticReset::ResetAll();
        engine::WallClock::Install(nullptr);
        engine::Log::SetSinks({});
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
    }
    LateGameScene(const LateGameScene&) = delete;
    LateGameScene& operator=(const LateGameScene&) = delete;

    engine::Engine& engine() { return *engine_; }
    const std::string& dataDir() const { return dataDir_; }

    void Step() { engine_->Step(kDt); }
    void Run(double seconds) {
        for (double t = 0.0; t < seconds; t += kDt) Step();
    }

    // The record as saved: world 3 current, everything of it bought and
    // managed, every world saved two minutes before the clock's now.
    static GameDataModel Record() {
        GameDataModel d = LateGameRecord();
        d.CurrentWorldID = kWorld;
        for (auto& [id, world] : d.Worlds) world.SaveTimeStamp = Now().AddSeconds(-120.0);
        WorldModel& w = d.Worlds.at(kWorld);
        // Catalog champions, one a station, far above any automation level.
        int champion = 0;
        auto assign = [&](int& slot) {
            ++champion;
            d.Inventory.Champions.insert_or_assign(champion, ChampionModel(champion, 60, 1, 2));
            slot = champion;
        };
        for (auto& [ord, dock] : w.Docks) {
            assign(dock.AssignedChampionID);
            for (auto& [slot, ship] : dock.Deliveries) {
                ship.Unlocked = true;
                ship.AutoPurchased = true;
            }
        }
        for (auto& [ord, carrier] : w.Carriers) {
            carrier.AutoPurchased = true;
            assign(carrier.AssignedChampionID);
        }
        for (auto& [ord, factory] : w.Factories) {
            factory.Stage = std::max(factory.Stage, 1);
            assign(factory.AssignedChampionID);
        }
        w.Export.AutoPurchased = true;
        assign(w.Export.AssignedChampionID);
        return d;
    }

    static engine::DateTime Now() {
        return engine::DateTime::FromCivil(2024, 5, 2, 10, 0, 0, engine::DateTimeKind::Utc);
    }

private:
    void WriteSave() const {
        DataLoader owner; // the save text reads derived members through the facade
        owner.gameData = Record();
        const auto saved = SaveFilePipeline::Save(owner.gameData, std::filesystem::path(dataDir_) / "UserData",
                                                  SaveFilePipeline::Form::Desktop, false);
        if (!saved.ok) throw std::runtime_error("the late-game save was not written: " + saved.error);
    }

    std::string dataDir_;
    std::shared_ptr<engine::FakeWallClock> clock_;
    std::unique_ptr<engine::Engine> engine_;
};

} // namespace vellora::testing
