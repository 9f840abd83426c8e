// A built world running by itself: the logic cost of one frame of world 3
// with every station bought, managed and its views reporting at once, and
// how many simulated seconds world 1 runs per wall-clock second.
#include <benchmark/benchmark.h>

#include <memory>

#include "champions/ChampionModel.h"
#include "FrameTimes.h"
#include "content/GameTemplates.h"
#include "core/save/DataLoader.h"
#include "core/GameData.h"
#include "core/boot/InitGameObjectManager.h"
#include "core/boot/PrefabLoader.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/Log.h"
#include "presentation/CharacterPool.h"
#include "stations/StateReporter.h"

using namespace vellora;

namespace {

constexpr float kDt = 1.0f / 64.0f;

// A high-level champion for every station of the world, all stations bought and managed.
void BuyEverything(int worldID) {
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

// The world's objects as the start-up builds them, with the engine's loader
// and the objects of the run, warmed up until every cycle runs.
struct World {
    std::unique_ptr<engine::Engine> engine = std::make_unique<engine::Engine>();
    std::unique_ptr<DataLoader> owner = std::make_unique<DataLoader>();

    World(int worldID, ViewReportMode views) {
        GameTemplates::Register();
        StateReporter::defaults.mode = views;
        BuyEverything(worldID);
        engine::GameObject::Create("PrefabLoader")->AddComponent<PrefabLoader>();
        auto* builder = engine::GameObject::Create("InitGameObjectManager")->AddComponent<InitGameObjectManager>();
        builder->InitPermanentGameObjects();
        CharacterPool::CreateCharacterPool();
        Run(3.0);
        builder->InitGameObjects();
        Run(120.0);
    }
    ~World() { StateReporter::defaults = StateReporter::Settings{}; }

    void Run(double seconds) {
        for (double t = 0.0; t < seconds; t += kDt) engine->Step(kDt);
    }
};

} // namespace

static void BM_WorldThreeFrameAllManaged(benchmark::State& state) {
    World world(3, ViewReportMode::AtOnce);
    const double coins = GameData::Coins();
    bench::FrameTimes times;
    for (auto _ : state) times.Time([&] { world.engine->Step(kDt); });
    times.Report(state);
    state.counters["coins_grew"] = GameData::Coins() > coins ? 1.0 : 0.0;
}
BENCHMARK(BM_WorldThreeFrameAllManaged)->Unit(benchmark::kMicrosecond);

static void BM_WorldOneSimulationSpeed(benchmark::State& state) {
    World world(1, ViewReportMode::AfterDuration);
    for (auto _ : state) world.engine->Step(kDt);
    state.counters["sim_s_per_wall_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kDt, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WorldOneSimulationSpeed)->Unit(benchmark::kMicrosecond);
