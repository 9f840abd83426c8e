// Drawing the busiest scene the game shows: world 3 of the late-game player
// with every station bought and managed, after two minutes of play, on SDL's
// software renderer at 1080 x 1920 (the path of --screenshot and of a window
// without an accelerated renderer), at the widest zoom and close in. Beside
// each engine figure its baseline: plain SDL_RenderCopy of the same textures
// at the same places, frame by frame in turn so that a busy machine slows
// both alike.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <chrono>
#include <memory>

#include "engine/render/Camera.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/render/RawCopies.h"
#include "engine/sdl/SdlBackends.h"
#include "engine/sdl/SdlContext.h"
#include "engine/sdl/SdlRenderBackend.h"
#include "support/FullWorld.h"

using namespace vellora;

namespace {

constexpr float kWidest = 24.0f; // the widest zoom-out
constexpr float kClose = 9.0f;   // the closest a pinch goes

// Built anew for each benchmark, so that no engine outlives it.
struct DrawScene {
    explicit DrawScene(float zoom) {
        engine::sdl::SdlContext::PreferHeadlessDrivers();
        world = std::make_unique<test::FullWorld>(3, ViewReportMode::AtOnce, true);
        backend = engine::sdl::SdlRenderBackend::Offscreen(1080, 1920);
        if (engine::Camera* cam = engine::Camera::main()) cam->orthographicSize = zoom;
        // A still scene as the game redraws it: the software back end keeps
        // what two frames in a row draw alike, from the third on.
        for (int frame = 0; frame < 3; ++frame) backend->Draw(*world->engine);
        raw = std::make_unique<bench::RawCopies>(backend->renderer(), backend->textures(), backend->lastList());
    }

    engine::sdl::SdlBackends::TextMetrics fonts; // labels measured as in the game
    std::unique_ptr<test::FullWorld> world;
    std::unique_ptr<engine::sdl::SdlRenderBackend> backend;
    std::unique_ptr<bench::RawCopies> raw;
};

float ZoomOf(const benchmark::State& state) { return state.range(0) ? kClose : kWidest; }

// (b) The scene sorted into a draw list, nothing drawn; argument 2 is 0 for
// the baseline without culling.
void BM_WorldThreeDrawList(benchmark::State& state) {
    DrawScene s(ZoomOf(state));
    engine::DrawListBuilder builder;
    builder.cull = state.range(1) != 0;
    engine::DrawList list;
    for (auto _ : state) {
        builder.Build(*s.world->engine, 1080, 1920, list);
        benchmark::DoNotOptimize(list.commands.data());
    }
    state.counters["commands"] = static_cast<double>(list.commands.size());
}

// (c) The list built and drawn by the engine ("engine_ms") beside the same
// pictures copied with raw SDL calls ("raw_ms"); "ratio" is engine over raw.
void BM_WorldThreeSoftwareDraw(benchmark::State& state) {
    DrawScene s(ZoomOf(state));
    using Clock = std::chrono::steady_clock;
    Clock::duration ours{}, raw{};
    for (auto _ : state) {
        const auto a = Clock::now();
        s.backend->Draw(*s.world->engine);
        SDL_RenderFlush(s.backend->renderer());
        const auto b = Clock::now();
        s.raw->Frame();
        const auto c = Clock::now();
        ours += b - a;
        raw += c - b;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["engine_ms"] = std::chrono::duration<double, std::milli>(ours).count() / n;
    state.counters["raw_ms"] = std::chrono::duration<double, std::milli>(raw).count() / n;
    state.counters["ratio"] = std::chrono::duration<double>(ours).count() / std::chrono::duration<double>(raw).count();
    state.counters["commands"] = static_cast<double>(s.backend->lastList().commands.size());
}

} // namespace

// First argument 0: the widest zoom; 1: the closest.
BENCHMARK(BM_WorldThreeDrawList)->Args({0, 0})->Args({0, 1})->Args({1, 0})->Args({1, 1})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WorldThreeSoftwareDraw)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
