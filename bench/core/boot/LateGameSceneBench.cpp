// The real late-game scene: world 3 booted from the late-game record with
// everything bought and managed, HUD, windows, camera and characters as the
// game shows them after a minute of play. One frame's update, logic and
// presentation together; the logic-only figure is BM_WorldThreeFrameAllManaged.
#include <benchmark/benchmark.h>

#include "FrameTimes.h"
#include "core/GameData.h"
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
