// The real late-game scene: world 3 booted from the late-game record with
// everything bought and managed, HUD, windows, camera and characters as the
// game shows them after a minute of play. One frame's update, logic and
// presentation together; the logic-only figure is BM_WorldThreeFrameAllManaged.
#include <benchmark/benchmark.h>

#include "FrameTimes.h"
#include "core/GameData.h"
#include "core/save/DataLoader.h"
#include "support/LateGameScene.h"

using namespace vellora;

static void BM_LateGameSceneFrame(benchmark::State& state) {
    testing::LateGameScene scene;
    const double coins = GameData::Coins();
    bench::FrameTimes times;
    for (auto _ : state) times.Time([&] { scene.Step(); });
    times.Report(state);
    state.counters["coins_grew"] = GameData::Coins() > coins ? 1.0 : 0.0;
}
BENCHMARK(BM_LateGameSceneFrame)->Unit(benchmark::kMicrosecond);

// The same frame with a save in every 32nd one, so the saves' frames reach the
// p99: 0 saves in the frame and waits for the disk, 1 hands the save to the
// writer thread as the autosave does. p99_over_median is the hitch.
static void BM_LateGameSceneFrameWithSaves(benchmark::State& state) {
    testing::LateGameScene scene;
    const bool behind = state.range(0) == 1;
    bench::FrameTimes times;
    int frame = 0;
    for (auto _ : state)
        times.Time([&] {
            scene.Step();
            if (++frame % 32 != 0) return;
            if (behind) DataLoader::instance->Autosave();
            else DataLoader::instance->Save();
        });
    DataLoader::instance->WaitForWrites();
    times.Report(state);
    state.counters["p99_over_median"] = state.counters["p99_us"] / state.counters["median_us"];
}
BENCHMARK(BM_LateGameSceneFrameWithSaves)->ArgName("behind")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
