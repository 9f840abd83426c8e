// Making one pooled character from its template and dressing it in the
// fallback outfit, the step the pool's fill repeats while the game loads,
// against the template alone; "of_short_pause" is a character's share of the
// fill's shortest pause at x = 2 (0.015 s), which it must stay well under.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "content/characters/CharacterPrefab.h"
#include "core/boot/PrefabLoader.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "presentation/characters/CharacterPool.h"

using namespace vellora;

namespace {

constexpr float kDt = 1.0f / 64.0f;
// Characters made before the copies are destroyed, as many as a fill makes.
constexpr int kBatch = 20;

struct Pool {
    Pool() {
        engine->Step(kDt);
        engine::GameObject::Create("PrefabLoader")->AddComponent<PrefabLoader>();
        CharacterPrefab::Register();
        pool = engine::GameObject::Create("CharacterPool")->AddComponent<CharacterPool>();
        engine->Step(kDt);
    }
    // Destroyed off the clock, at the end of a frame.
    void Clear(benchmark::State& state) {
        state.PauseTiming();
        for (engine::GameObject* go : made) engine::Object::Destroy(go);
        made.clear();
        engine->Step(kDt);
        state.ResumeTiming();
    }

    std::unique_ptr<engine::Engine> engine = std::make_unique<engine::Engine>();
    CharacterPool* pool = nullptr;
    std::vector<engine::GameObject*> made;
};

void BM_TemplateOnly(benchmark::State& state) {
    Pool p;
    for (auto _ : state) {
        p.made.push_back(engine::Resources::Instantiate("CharacterPrefab", CharacterPool::PoolPosition));
        if (static_cast<int>(p.made.size()) == kBatch) p.Clear(state);
    }
}

void BM_CreateAndDressPooledCharacter(benchmark::State& state) {
    Pool p;
    using Clock = std::chrono::steady_clock;
    Clock::duration spent{};
    for (auto _ : state) {
        const auto start = Clock::now();
        CharacterHandler* character = p.pool->SpawnCharacter("Character_0");
        spent += Clock::now() - start;
        p.made.push_back(character->gameObject());
        if (static_cast<int>(p.made.size()) == kBatch) p.Clear(state);
    }
    const double each = std::chrono::duration<double>(spent).count() / static_cast<double>(state.iterations());
    state.counters["of_short_pause"] = each / static_cast<double>(CharacterPool::Pacing(1500, false).shortPause);
}

} // namespace

BENCHMARK(BM_TemplateOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CreateAndDressPooledCharacter)->Unit(benchmark::kMicrosecond);
