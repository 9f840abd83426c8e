#pragma once
#include <memory>

#include "champions/ChampionModel.h"
#include "content/GameTemplates.h"
#include "core/GameData.h"
#include "core/boot/InitGameObjectManager.h"
#include "core/boot/PrefabLoader.h"
#include "core/save/DataLoader.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "presentation/characters/CharacterPool.h"
#include "stations/parts/StateReporter.h"
#include "support/LateGameRecord.h"

namespace vellora::test {

// A world as the start-up builds it, every station bought, managed by a
// high-level champion and warmed up until every cycle runs: the busiest
// scene the game draws. With `lateGame` the record is the late-game player's
// (tests/support/LateGameRecord.h) rather than a new one. Runs on the engine
// given (a test's), else on one of its own made from `config`.
class FullWorld {
public:
    static constexpr float kDt = 1.0f / 64.0f;

    FullWorld(int worldID, ViewReportMode views, bool lateGame = false, engine::Engine* on = nullptr,
              engine::EngineConfig config = {})
        : own(on ? nullptr : std::make_unique<engine::Engine>(std::move(config))), engine(on ? on : own.get()) {
        if (lateGame) owner->gameData = testing::LateGameRecord();
        GameTemplates::Register();
        StateReporter::defaults.mode = views;
        BuyEverything(worldID);
        engine::GameObject::Create("PrefabLoader")->AddComponent<PrefabLoader>();
        auto* builder = engine::GameObject::Create("InitGameObjectManager")->AddComponent<InitGameObjectManager>();
        builder->InitPermanentGameObjects();
        CharacterPool::CreateCharacterPool();
        Run(3.0);
        builder->InitGameObjects();
        // The main scene's camera, on the island at its overview zoom.
        if (!engine::Camera::main()) {
            engine::GameObject* cam = engine::GameObject::Create("MainCamera");
            cam->transform()->SetPosition({0.0f, 0.0f, -10.0f});
            auto* camera = cam->AddComponent<engine::Camera>();
            camera->mainCamera = true;
            camera->orthographicSize = 21.0f;
            camera->backgroundColor = engine::Color::FromBytes(52, 128, 186);
        }
        Run(120.0);
    }
    ~FullWorld() { StateReporter::defaults = StateReporter::Settings{}; }

    void Run(double seconds) {
        for (double t = 0.0; t < seconds; t += kDt) engine->Step(kDt);
    }

    // A high-level champion for every station of the world, all stations bought and managed.
    static void BuyEverything(int worldID) {
        GameData::SetCurrentWorldID(worldID);
        GameDataModel& data = GameData::Data();
        for (auto& [id, world] : data.Worlds) world.ProgressStars = 20;
        int champion = 0;
        auto assign = [&](int& slot) {
            ChampionModel model(++champion, 60, 1, 0);
            model.EconomyFactor = 1.0f;
            GameData::Champions().insert_or_assign(champion, model);
            slot = champion;
        };
        for (auto& [ord, dock] : GameData::Docks()) {
            assign(dock.AssignedChampionID);
            for (auto& [slot, ship] : dock.Deliveries) {
                ship.Unlocked = true;
                ship.AutoPurchased = true;
            }
        }
        for (auto& [ord, carrier] : GameData::Carriers()) {
            carrier.AutoPurchased = true;
            assign(carrier.AssignedChampionID);
        }
        for (auto& [ord, factory] : GameData::Factories()) {
            factory.Stage = 1;
            assign(factory.AssignedChampionID);
        }
        GameData::Export().AutoPurchased = true;
        assign(GameData::Export().AssignedChampionID);
    }

    std::unique_ptr<engine::Engine> own;
    engine::Engine* engine;
    std::unique_ptr<DataLoader> owner = std::make_unique<DataLoader>();
};

} // namespace vellora::test
