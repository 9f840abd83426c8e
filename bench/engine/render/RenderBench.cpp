// The engine's render back end drawing a scene (1000 generated sprites and 50
// rich-text labels, sorted, offscreen at the reference resolution) against
// plain SDL_RenderCopy of the very same textures at the same places.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/ui/Canvas.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/Random.h"
#include "engine/ui/RectTransform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/Text.h"
#include "engine/sdl/SdlContext.h"
#include "engine/sdl/SdlRenderBackend.h"
#include "engine/sdl/SdlSprite.h"
#include "engine/sdl/SdlTextRenderer.h"
#include "engine/sdl/SdlTextureCache.h"
#include "engine/render/RawCopies.h"

using namespace vellora::engine;
using namespace vellora::engine::sdl;

namespace {

constexpr int kSprites = 1000;
constexpr int kLabels = 50;

// The scene every benchmark here draws, built anew for each run so that no
// engine outlives its benchmark (other benchmarks build their own).
struct Scene {
    Scene() {
        SdlContext::PreferHeadlessDrivers();
        context = std::make_unique<SdlContext>(false);
        auto offscreen = SdlRenderBackend::Offscreen(1080, 1920);
        backend = offscreen.get();
        EngineConfig config;
        config.renderer = std::move(offscreen);
        engine = std::make_unique<Engine>(std::move(config));

        GameObject* cam = GameObject::Create("Camera");
        cam->transform()->SetPosition({0, 0, -20});
        auto* c = cam->AddComponent<Camera>();
        c->orthographicSize = 9.6f; // a sprite pixel is a screen pixel
        c->backgroundColor = Color::FromBytes(40, 90, 140);

        const char* names[] = {"bananas_symbol", "cocos_milk_symbol", "box_banana_front",
                               "box_stone_iso",  "button_green",      "GemsS",
                               "island_level_1", "dock1_way_1",       "Motor_iso",
                               "light_glow",     "salt_symbol",       "box_copper_front"};
        Random random(7);
        for (int i = 0; i < kSprites; ++i) {
            const Sprite* s = Sprite::Get(names[random.NextBelow(std::size(names))]);
            // Whole pixels, so the raw copy lands exactly where the engine draws.
            const float x = static_cast<float>(random.Range(s->width() / 2, 1080 - s->width() / 2));
            const float y = static_cast<float>(random.Range(s->height() / 2, 1920 - s->height() / 2));
            GameObject* go = GameObject::Create("sprite");
            go->transform()->SetPosition({(x - 540) / 100, (y - 960) / 100, 0});
            auto* sr = go->AddComponent<SpriteRenderer>();
            sr->sprite = s;
            sr->sortingOrder = -static_cast<int>(100 * go->transform()->position().y);
        }
        auto* canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
        for (int i = 0; i < kLabels; ++i) {
            auto* rt = RectTransform::For(GameObject::Create("label", canvas->transform()));
            rt->SetAnchors({0, 0}, {0, 0});
            rt->SetPivot({0, 0});
            rt->SetSizeDelta({300, 110});
            rt->SetAnchoredPosition(
                {static_cast<float>(random.Range(0, 760)), static_cast<float>(random.Range(0, 1800))});
            auto* t = rt->gameObject()->AddComponent<Text>();
            t->text = "Level <color=green>" + std::to_string(10 + i) + "</color>\n<color=#FFD700>" +
                      std::to_string(1000 * i + 37) + "</color> coins";
            t->alignment = TextAnchor::MiddleCenter;
        }
        engine->Step(1.0f / 64); // wakes everything and draws once

        // The raw path: what the engine's list draws, as plain copies.
        raw =
            std::make_unique<vellora::bench::RawCopies>(backend->renderer(), backend->textures(), backend->lastList());
    }

    std::unique_ptr<SdlContext> context;
    std::unique_ptr<Engine> engine;
    SdlRenderBackend* backend = nullptr;
    std::unique_ptr<vellora::bench::RawCopies> raw;
};

void BM_EngineRenderBackend(benchmark::State& state) {
    Scene s;
    for (auto _ : state) {
        s.backend->Draw(*s.engine); // builds the sorted list, then draws it
        SDL_RenderFlush(s.backend->renderer());
    }
    state.SetItemsProcessed(state.iterations() * (kSprites + kLabels));
}

void RawFrame(Scene& s) { s.raw->Frame(); }

void BM_RawRenderCopy(benchmark::State& state) {
    Scene s;
    for (auto _ : state) RawFrame(s);
    state.SetItemsProcessed(state.iterations() * (kSprites + kLabels));
}

// Both paths frame by frame in turn, so a busy machine slows both alike:
// "ratio" is our time over the raw time.
void BM_EngineOverRaw(benchmark::State& state) {
    Scene s;
    using Clock = std::chrono::steady_clock;
    Clock::duration ours{}, raw{};
    for (auto _ : state) {
        const auto a = Clock::now();
        s.backend->Draw(*s.engine);
        SDL_RenderFlush(s.backend->renderer());
        const auto b = Clock::now();
        RawFrame(s);
        const auto c = Clock::now();
        ours += b - a;
        raw += c - b;
    }
    state.counters["ratio"] = std::chrono::duration<double>(ours).count() / std::chrono::duration<double>(raw).count();
}

// The engine's own share: sorting the scene into a draw list, nothing drawn.
void BM_BuildDrawList(benchmark::State& state) {
    Scene s;
    DrawListBuilder builder;
    DrawList list;
    for (auto _ : state) {
        builder.Build(*s.engine, 1080, 1920, list);
        benchmark::DoNotOptimize(list.commands.data());
    }
}

} // namespace

BENCHMARK(BM_RawRenderCopy)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EngineRenderBackend)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawRenderCopy)->Unit(benchmark::kMillisecond)->Name("BM_RawRenderCopy_again");
BENCHMARK(BM_EngineOverRaw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildDrawList)->Unit(benchmark::kMicrosecond);
