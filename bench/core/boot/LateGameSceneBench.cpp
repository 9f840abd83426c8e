// The real late-game scene: world 3 booted from the late-game record with
// everything bought and managed, HUD, windows, camera and characters as the
// game shows them after a minute of play. One frame's update, logic and
// presentation together; the logic-only figure is BM_WorldThreeFrameAllManaged.
#include <benchmark/benchmark.h>

#include <algorithm>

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

// The same frame with a save every ten simulated seconds on top of the
// scene's own autosave: 0 saves in the frame and waits for the disk, as every
// autosave did before the writer thread; 1 hands the save to the writer as
// the autosave does. save_frame_us is the slowest frame that saved,
// p99_over_median the hitch a player would feel.
static void BM_LateGameSceneFrameWithSaves(benchmark::State& state) {
    testing::LateGameScene scene;
    const bool behind = state.range(0) == 1;
    bench::FrameTimes times;
    constexpr int framesPerSave = 640; // 10 s of 1/64 s frames
    int frame = 0;
    double slowestSave = 0;
    for (auto _ : state) {
        const bool save = ++frame % framesPerSave == 0;
        times.Time([&] {
            scene.Step();
            if (!save) return;
            if (behind) DataLoader::instance->Autosave();
            else DataLoader::instance->Save();
        });
        if (save) slowestSave = std::max(slowestSave, times.Last());
    }
    DataLoader::instance->WaitForWrites();
    times.Report(state);
    state.counters["p99_over_median"] = state.counters["p99_us"] / state.counters["median_us"];
    state.counters["save_frame_us"] = slowestSave;
}
BENCHMARK(BM_LateGameSceneFrameWithSaves)->ArgName("behind")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
