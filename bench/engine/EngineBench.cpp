#include <benchmark/benchmark.h>

#include "engine/scene/Component.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"

using namespace vellora::engine;

namespace {

constexpr float kDt = 1.0f / 64.0f;

class Spinner : public Component {
public:
    float angle = 0;

protected:
    void Update() override { angle += Time::deltaTime(); }
};

class Idle : public Component {};

Routine Waiting() {
    for (;;) co_await WaitSeconds{0.5f};
}

} // namespace

// The frame step of an empty scene: the engine's own cost per frame.
static void BM_EmptyFrameStep(benchmark::State& state) {
    Engine engine;
    for (auto _ : state) engine.Step(kDt);
}
BENCHMARK(BM_EmptyFrameStep);

// A world-sized scene: updating components, idle components, waiting routines and timers.
static void BM_FrameStepBusyScene(benchmark::State& state) {
    Engine engine;
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) {
        GameObject* go = GameObject::Create("station");
        go->AddComponent<Spinner>();
        go->AddComponent<Idle>();
        auto* idle = go->AddComponent<Idle>();
        idle->StartCoroutine(Waiting());
        idle->InvokeRepeating([] {}, 0.5f, 0.5f);
    }
    for (auto _ : state) engine.Step(kDt);
}
BENCHMARK(BM_FrameStepBusyScene)->Arg(100)->Arg(1000);
