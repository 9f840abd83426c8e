// A built world running by itself: the logic cost of one frame of world 3
// with every station bought, managed and its views reporting at once, and
// how many simulated seconds world 1 runs per wall-clock second.
#include <benchmark/benchmark.h>

#include <memory>

#include "FrameTimes.h"
#include "core/GameData.h"
#include "stations/parts/StateReporter.h"
#include "support/FullWorld.h"

using namespace vellora;

namespace {

constexpr float kDt = 1.0f / 64.0f;

using World = test::FullWorld;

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
