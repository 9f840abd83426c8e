// One frame of the reward flights at their largest: nine emitters each
// pulling 1000 particles towards their icons, against the engine's own
// simulation of the very same particles (aging and moving them), in one run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "ui/ParticlesTargetMovementAnimation.h"

using namespace vellora;

namespace {

constexpr float kDt = 1.0f / 64.0f;
constexpr int kEmitters = 9;

struct Flights {
    Flights() {
        engine->Step(kDt);
        // Far enough that no particle arrives however long a run lasts.
        engine::GameObject* icon = engine::GameObject::Create("Icon");
        icon->transform()->SetPosition({40000.0f, 60000.0f, 0.0f});
        for (int i = 0; i < kEmitters; ++i) {
            engine::GameObject* go = engine::GameObject::Create("Emitter");
            go->transform()->SetPosition({static_cast<float>(i), 0.0f, 0.0f});
            auto* ps = go->AddComponent<engine::ParticleSystem>();
            ps->playOnAwake = false;
            ps->startLifetimeMin = ps->startLifetimeMax = 1e9f;
            ps->startSpeedMin = 4.0f;
            ps->startSpeedMax = 10.0f;
            ps->shapeRadius = 0.8f;
            ps->Emit(engine::ParticleSystem::kMaxParticles);
            auto* pull = go->AddComponent<ParticlesTargetMovementAnimation>();
            pull->target = icon;
            pull->baseSpeed = 8.0f;
            pull->acceleration = 0.0f;
            pull->speed = pull->baseSpeed;
            emitters.push_back(ps);
            pulls.push_back(pull);
        }
    }
    void PullFrame() {
        for (ParticlesTargetMovementAnimation* p : pulls) p->Pull(kDt);
    }
    void SimulateFrame() {
        for (engine::ParticleSystem* ps : emitters) ps->Simulate(kDt);
    }

    std::unique_ptr<engine::Engine> engine = std::make_unique<engine::Engine>();
    std::vector<engine::ParticleSystem*> emitters;
    std::vector<ParticlesTargetMovementAnimation*> pulls;
};

void BM_PullNineEmitters(benchmark::State& state) {
    Flights f;
    for (auto _ : state) f.PullFrame();
    state.SetItemsProcessed(state.iterations() * kEmitters * engine::ParticleSystem::kMaxParticles);
}

void BM_SimulateNineEmitters(benchmark::State& state) {
    Flights f;
    for (auto _ : state) f.SimulateFrame();
    state.SetItemsProcessed(state.iterations() * kEmitters * engine::ParticleSystem::kMaxParticles);
}

// Both in turn, frame by frame, so a busy machine slows both alike: "ratio"
// is the pull's time over the simulation's.
void BM_PullOverSimulate(benchmark::State& state) {
    Flights f;
    using Clock = std::chrono::steady_clock;
    Clock::duration pull{}, simulate{};
    for (auto _ : state) {
        const auto a = Clock::now();
        f.PullFrame();
        const auto b = Clock::now();
        f.SimulateFrame();
        const auto c = Clock::now();
        pull += b - a;
        simulate += c - b;
    }
    state.counters["ratio"] =
        std::chrono::duration<double>(pull).count() / std::chrono::duration<double>(simulate).count();
}

} // namespace

BENCHMARK(BM_SimulateNineEmitters)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PullNineEmitters)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PullOverSimulate)->Unit(benchmark::kMicrosecond);
