// Our sprite and label drawing against plain SDL_RenderCopy of the same
// textures, offscreen at the reference resolution.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "engine/sdl/SdlContext.h"
#include "engine/sdl/SdlOffscreenTarget.h"
#include "engine/sdl/SdlSpriteDrawer.h"
#include "engine/sdl/SdlTextRenderer.h"
#include "engine/sdl/SdlTextureCache.h"

using namespace vellora::engine;
using namespace vellora::engine::sdl;

namespace {

// Every iteration draws this many sprites and labels, and both loops report 1050 items for it.
constexpr int kSprites = 1000;
constexpr int kLabels = 50;

struct Label {
    std::string text;
    float x, y, w, h;
};

struct RawCopy {
    SDL_Texture* texture;
    SDL_Rect dst;
};

// One scene, shared by both benchmarks so they draw exactly the same.
struct Scene {
    Scene() {
        SdlContext::PreferHeadlessDrivers();
        // Initialization order matters here. SDL picks its video driver when it starts up, so the
        // headless preference is set first. The cache, text renderer and drawer then all need the
        // target's renderer.
        context = std::make_unique<SdlContext>(false);
        target = std::make_unique<SdlOffscreenTarget>(1080, 1920);
        cache = std::make_unique<SdlTextureCache>(target->Renderer());
        text = std::make_unique<SdlTextRenderer>(target->Renderer());
        drawer = std::make_unique<SdlSpriteDrawer>(target->Renderer());

        const char* names[] = {"bananas_symbol", "cocos_milk_symbol", "box_banana_front", "box_stone_iso",
                               "button_green",   "GemsS",             "island_level_1",   "dock1_way_1",
                               "Motor_iso",      "light_glow",        "salt_symbol",      "box_copper_front"};
        // A fixed seed repeats the same picks on each run. The sprite loop and the label loop
        // share one sequence, so an extra draw in the first one moves everything placed after it.
        Random random(7);
        for (int i = 0; i < kSprites; ++i) {
            const SdlSprite* s = cache->Get(names[random.NextBelow(std::size(names))]);
            SdlSpriteDrawer::Params p;
            p.width = static_cast<float>(s->width);
            p.height = static_cast<float>(s->height);
            // The upper bound keeps the sprite inside the frame: one 200 pixels wide gets an x of
            // at most 880.
            p.x = static_cast<float>(random.Range(0, 1080 - s->width));
            p.y = static_cast<float>(random.Range(0, 1920 - s->height));
            sprites.emplace_back(s, p);
        }
        for (int i = 0; i < kLabels; ++i) {
            // For i = 3 the text reads Level 13 on one line and 3037 coins on the next, with a
            // color tag around each number. Boxes of 300 by 110 placed up to 760 and 1800 end at
            // 1060 and 1910, inside the 1080 x 1920 frame.
            labels.push_back({"Level <color=green>" + std::to_string(10 + i) + "</color>\n<color=#FFD700>" +
                                  std::to_string(1000 * i + 37) + "</color> coins",
                              static_cast<float>(random.Range(0, 760)), static_cast<float>(random.Range(0, 1800)),
                              300.0f, 110.0f});
        }
        // Keep this equal to the point size of the font opened below. The raw labels take their
        // positions from a layout in this style but their pixels from that font.
        base.size = 36.0f;
        options.hAlign = TextLayout::HAlign::Center;
        options.vAlign = TextLayout::VAlign::Middle;

        // The raw path: the same sprite textures, and label textures made
        // straight with SDL_ttf for the same pieces at the same places.
        TTF_Font* font = TTF_OpenFont(SdlTextRenderer::Fonts{}.regular.c_str(), 36);
        for (const auto& [sprite, p] : sprites)
            raw.push_back({sprite->texture, {static_cast<int>(p.x), static_cast<int>(p.y), sprite->width,
                                             sprite->height}});
        // Layout happens once here, so the raw loop pays nothing for markup or line breaking,
        // while BM_OurDrawing hands the marked-up text to DrawText each frame.
        for (const Label& l : labels) {
            const auto layout = text->Layout(l.text, base, l.w, l.h, options);
            for (const auto& s : layout->segments) {
                // Also skips empty segments, since the search finds nothing in them either.
                // SDL_ttf may give no surface for text without width, and surf->w is read below.
                if (s.text.find_first_not_of(' ') == std::string::npos) continue;
                SDL_Surface* surf = TTF_RenderUTF8_Blended(font, s.text.c_str(), {255, 255, 255, 255});
                SDL_Texture* t = SDL_CreateTextureFromSurface(target->Renderer(), surf);
                // The glyphs are rendered white, so the color mod yields the segment's color
                // exactly: 255 * 215 / 255 is 215.
                SDL_SetTextureColorMod(t, s.style.color.r, s.style.color.g, s.style.color.b);
                raw.push_back({t, {static_cast<int>(l.x + s.x), static_cast<int>(l.y + s.y), surf->w, surf->h}});
                // Only the textures made here are listed for destruction; the sprite textures in
                // raw stay with the cache.
                rawText.push_back(t);
                SDL_FreeSurface(surf);
            }
        }
        TTF_CloseFont(font);
    }
    ~Scene() {
        // The destructor body runs before the members go, so the renderer these textures belong to
        // still exists.
        for (SDL_Texture* t : rawText) SDL_DestroyTexture(t);
    }

    void Begin() {
        SDL_SetRenderDrawColor(target->Renderer(), 40, 90, 140, 255);
        SDL_RenderClear(target->Renderer());
    }
    // SDL may queue render commands, so without the flush the loops could time the queueing and
    // not the drawing.
    void End() { SDL_RenderFlush(target->Renderer()); }

    // Members are destroyed from the bottom up, so the drawer, text renderer and cache go before
    // the target whose renderer they were given, and the context goes last.
    std::unique_ptr<SdlContext> context;
    std::unique_ptr<SdlOffscreenTarget> target;
    std::unique_ptr<SdlTextureCache> cache;
    std::unique_ptr<SdlTextRenderer> text;
    std::unique_ptr<SdlSpriteDrawer> drawer;
    std::vector<std::pair<const SdlSprite*, SdlSpriteDrawer::Params>> sprites;
    std::vector<Label> labels;
    RichText::Style base;
    TextLayout::Options options;
    std::vector<RawCopy> raw;
    std::vector<SDL_Texture*> rawText;
};

Scene& TheScene() {
    static Scene scene;
    return scene;
}

void BM_OurDrawing(benchmark::State& state) {
    Scene& s = TheScene();
    for (auto _ : state) {
        s.Begin();
        for (const auto& [sprite, params] : s.sprites) s.drawer->Draw(*sprite, params);
        for (const Label& l : s.labels) s.text->DrawText(l.text, s.base, l.x, l.y, l.w, l.h, s.options);
        s.End();
    }
    // Counts sprites and labels, not copies. A label can take several raw copies, one per visible
    // segment, yet both benchmarks divide by the same 1050.
    state.SetItemsProcessed(state.iterations() * (kSprites + kLabels));
}

void BM_RawRenderCopy(benchmark::State& state) {
    Scene& s = TheScene();
    for (auto _ : state) {
        s.Begin();
        for (const RawCopy& c : s.raw) SDL_RenderCopy(s.target->Renderer(), c.texture, nullptr, &c.dst);
        s.End();
    }
    state.SetItemsProcessed(state.iterations() * (kSprites + kLabels));
}

} // namespace

// The raw copy is registered on both sides of BM_OurDrawing, so a gap between its two figures
// shows how far the machine drifted meanwhile.
BENCHMARK(BM_RawRenderCopy)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OurDrawing)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawRenderCopy)->Unit(benchmark::kMillisecond)->Name("BM_RawRenderCopy_again");
