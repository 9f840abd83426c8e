/*
 * Turns engine state into pixels in two steps: the builder fills list_, then Execute walks its
 * commands in order, handing sprites to the drawer, labels to the text renderer and triangles
 * straight to SDL. Both factories use the one private constructor and then attach the target that
 * the renderer came from. Render skips an unchanged window picture, while Draw and WriteScreenshot
 * carry the list out each time. The colour multiplier and the clip are running state within a
 * list, so the order of commands matters. The engine's unload hook reaches ReleaseTextures through
 * g_current.
 */
#include "engine/sdl/SdlRenderBackend.h"

#include <SDL.h>

#include <algorithm>
#include <utility>
#include <cmath>

#include "engine/Log.h"
#include "engine/scene/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/sdl/SdlContext.h"
#include "engine/sdl/SdlOffscreenTarget.h"
#include "engine/sdl/SdlScreenshot.h"
#include "engine/sdl/SdlSpriteDrawer.h"
#include "engine/sdl/SdlTextRenderer.h"
#include "engine/sdl/SdlTextureCache.h"
#include "engine/sdl/SdlWindowTarget.h"

namespace vellora::engine::sdl {
namespace {

// The back end whose textures the engine's "unload unused assets" frees.
SdlRenderBackend* g_current = nullptr;

void UnloadUnused() {
    if (g_current) g_current->ReleaseTextures();
}

} // namespace

SdlRenderBackend::SdlRenderBackend(std::shared_ptr<SdlContext> context, SDL_Renderer* renderer, int width, int height,
                                   AssetIndex overrides)
    : context_(std::move(context)), renderer_(renderer), width_(width), height_(height) {
    cache_ = std::make_unique<SdlTextureCache>(renderer_, std::move(overrides));
    drawer_ = std::make_unique<SdlSpriteDrawer>(renderer_);
    // SDL's software renderer turns geometry back into copies one by one:
    // batches only pay where a GPU draws them.
    SDL_RendererInfo info{};
    if (renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0) {
        drawer_->SetBatching((info.flags & SDL_RENDERER_SOFTWARE) == 0);
        // There the stretching is what costs; keeping it is what pays.
        drawer_->SetStretchCache((info.flags & SDL_RENDERER_SOFTWARE) != 0);
    }
    text_ = std::make_unique<SdlTextRenderer>(renderer_);
    // The initialiser of a static runs once per process, so the hook is registered once however
    // many back ends are made. It looks up g_current at each call and so serves the one
    // constructed last.
    static const bool hooked = [] {
        Resources::AddUnloadHook(UnloadUnused);
        return true;
    }();
    (void)hooked;
    g_current = this;
}

SdlRenderBackend::~SdlRenderBackend() {
    // A newer back end may have taken over g_current, so it is cleared only by the one it points
    // to; the hook then cannot call into a destroyed object.
    if (g_current == this) g_current = nullptr;
    // Textures belong to the renderer: free them first.
    text_.reset();
    drawer_.reset();
    cache_.reset();
    // The text renderer, drawer and cache were made with a target's renderer, so the targets go
    // after them. context_ is declared first and is therefore destroyed last, after this body.
    offscreen_.reset();
    window_.reset();
}

std::unique_ptr<SdlRenderBackend> SdlRenderBackend::ForWindow(std::shared_ptr<SdlWindowTarget> window,
                                                              std::shared_ptr<SdlContext> context,
                                                              AssetIndex overrides) {
    if (!window || !window->Valid()) return nullptr;
    std::unique_ptr<SdlRenderBackend> b(new SdlRenderBackend(std::move(context), window->Renderer(), window->Width(),
                                                             window->Height(), std::move(overrides)));
    b->window_ = std::move(window);
    return b;
}

std::unique_ptr<SdlRenderBackend> SdlRenderBackend::Offscreen(int width, int height, AssetIndex overrides) {
    // Made before the target so that SDL is up when the surface is created; if the target fails,
    // the locals unwind in reverse and the context goes last.
    auto context = std::make_shared<SdlContext>(false);
    auto target = std::make_unique<SdlOffscreenTarget>(width, height);
    if (!target->Valid()) return nullptr;
    std::unique_ptr<SdlRenderBackend> b(
        new SdlRenderBackend(std::move(context), target->Renderer(), width, height, std::move(overrides)));
    b->offscreen_ = std::move(target);
    return b;
}

void SdlRenderBackend::Draw(Engine& engine) {
    builder_.Build(engine, width_, height_, list_);
    Execute(list_);
}

void SdlRenderBackend::Render(Engine& engine) {
    if (!window_) {
        Draw(engine);
        SDL_RenderFlush(renderer_);
        return;
    }
    builder_.Build(engine, width_, height_, list_);
    // A still picture is left on screen; drawn anew now and then all the
    // same, in case the window lost it.
    constexpr uint64_t redrawMs = 500;
    const uint64_t now = SDL_GetTicks64();
    // With an equal list and the last present at 1000 ms, a call at 1400 is skipped and one at
    // 1500 draws again. lastPresentMs_ moves only when a picture is presented, so skipped frames
    // do not postpone the redraw.
    lastStill_ = still_.Same(list_) && now - lastPresentMs_ < redrawMs;
    if (lastStill_) return;
    Execute(list_);
    window_->Present();
    lastPresentMs_ = now;
}

bool SdlRenderBackend::WriteScreenshot(Engine& engine, const std::string& path) {
    Draw(engine);
    return SdlScreenshot::SavePng(renderer_, path);
}

void SdlRenderBackend::ReleaseTextures() {
    // Pictures and labels are made again on their next use.
    drawer_->ReleaseTextures();
    cache_->Clear();
    text_->Clear();
    // The cache it came from has just been cleared; null makes Execute upload it again instead of
    // using a stale pointer.
    white_ = nullptr;
}

Rgba8 SdlRenderBackend::PixelAt(int x, int y) const {
    return offscreen_ ? offscreen_->PixelAt(x, y) : Rgba8{0, 0, 0, 0};
}

namespace {

SdlSpriteDrawer::Params ParamsOf(const DrawCommand& c, const SdlSprite& s) {
    SdlSpriteDrawer::Params p;
    p.x = c.x;
    p.y = c.y;
    p.width = c.width;
    p.height = c.height;
    p.pivotX = c.pivotX;
    p.pivotY = c.pivotY;
    p.angle = c.angle;
    p.flipX = c.flipX;
    p.flipY = c.flipY;
    p.color = c.color;
    p.blend = c.additive ? SdlSpriteDrawer::Blend::Additive : SdlSpriteDrawer::Blend::Alpha;
    p.mode = c.mode == DrawCommand::Mode::Sliced   ? SdlSpriteDrawer::Mode::Sliced
             : c.mode == DrawCommand::Mode::Filled ? SdlSpriteDrawer::Mode::Filled
                                                   : SdlSpriteDrawer::Mode::Simple;
    p.fill = c.fill == DrawCommand::Fill::Horizontal ? SdlSpriteDrawer::FillMethod::Horizontal
             : c.fill == DrawCommand::Fill::Vertical ? SdlSpriteDrawer::FillMethod::Vertical
                                                     : SdlSpriteDrawer::FillMethod::Radial;
    p.fillAmount = c.fillAmount;
    p.fillReverse = c.fillReverse;
    p.radialStart = c.radialStart;
    // Margins of a replacement picture are in its own pixels.
    p.borderScale = c.borderScale;
    // Brings the margins from picture size to sprite size: a 100 wide sprite replaced by a 200
    // wide picture gets a factor of 0.5. The width test keeps a zero width out of the division.
    if (c.sprite && s.width > 0) p.borderScale *= static_cast<float>(c.sprite->width()) / s.width;
    return p;
}

} // namespace

void SdlRenderBackend::Execute(const DrawList& list) {
    if (!renderer_) return;
    text_->BeginFrame();
    if (!white_) white_ = cache_->Upload("white", RgbaImage(4, 4, {255, 255, 255, 255}));
    Rgba8 multiply{255, 255, 255, 255};
    drawer_->SetColorMultiply(multiply);
    SDL_RenderSetClipRect(renderer_, nullptr);
    drawer_->BeginFrame();
    FindHidden(list);
    vertices_.resize(list.vertices.size());

    for (size_t i = 0; i < list.commands.size(); ++i) {
        const DrawCommand& c = list.commands[i];
        if (!hidden_.empty()) drawer_->SetHidden(hidden_[i]);
        // Only sprites join a waiting run of sprites.
        if (c.kind != DrawCommand::Kind::Sprite && c.kind != DrawCommand::Kind::Multiply) drawer_->Flush();
        switch (c.kind) {
        case DrawCommand::Kind::Clear:
            if (window_) {
                // The bars around the picture stay black.
                window_->Clear();
                // The clear colour is taken as it is: the fill runs under a white multiplier, then
                // the running one comes back.
                drawer_->SetColorMultiply({255, 255, 255, 255});
                drawer_->FillRect(0, 0, static_cast<float>(width_), static_cast<float>(height_), c.color);
                drawer_->SetColorMultiply(multiply);
            } else {
                SDL_SetRenderDrawColor(renderer_, c.color.r, c.color.g, c.color.b, 255);
                SDL_RenderClear(renderer_);
            }
            break;
        case DrawCommand::Kind::Multiply:
            multiply = c.color;
            drawer_->SetColorMultiply(multiply);
            break;
        case DrawCommand::Kind::Clip:
            // A negative width lifts the clip. Otherwise the rectangle grows outwards to whole
            // pixels, so that no partly covered edge is lost: x 10.4 with width 5.2 runs from 10
            // to 16, 6 pixels wide.
            if (c.width < 0.0f) {
                SDL_RenderSetClipRect(renderer_, nullptr);
            } else {
                const int x0 = static_cast<int>(std::floor(c.x)), y0 = static_cast<int>(std::floor(c.y));
                const int x1 = static_cast<int>(std::ceil(c.x + c.width)),
                          y1 = static_cast<int>(std::ceil(c.y + c.height));
                // An empty rectangle means "no clip" to SDL: clip to one pixel outside instead.
                const SDL_Rect r = x1 > x0 && y1 > y0 ? SDL_Rect{x0, y0, x1 - x0, y1 - y0} : SDL_Rect{-2, -2, 1, 1};
                SDL_RenderSetClipRect(renderer_, &r);
            }
            break;
        case DrawCommand::Kind::Sprite: {
            const SdlSprite* s = c.sprite ? SpriteOf(c) : white_;
            if (!s) break;
            drawer_->Draw(*s, ParamsOf(c, *s));
            break;
        }
        case DrawCommand::Kind::Text:
            if (c.layout) text_->Draw(*c.layout, c.x, c.y, c.color, c.scale);
            break;
        case DrawCommand::Kind::Geometry: {
            if (c.count <= 0) break;
            const int* indices = list.indices.data() + c.first;
            for (int i = 0; i < c.count; ++i) {
                // Only vertices named by this command are converted, each into the same position
                // in vertices_, so the list's indices can be passed on unchanged. The multiplier
                // is worked into the colours here because this path bypasses the drawer.
                const auto v = static_cast<size_t>(indices[i]);
                const DrawVertex& d = list.vertices[v];
                const Rgba8 col = Rgba8::Multiply(d.color, multiply);
                vertices_[v] = SDL_Vertex{{d.x, d.y}, {col.r, col.g, col.b, col.a}, {0.0f, 0.0f}};
            }
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
            SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()), indices,
                               c.count);
            break;
        }
        }
    }
    // Sprites still waiting at the end of the list are drawn before the clip is lifted, so that
    // they keep the one they were queued under.
    drawer_->Flush();
    drawer_->SetHidden({});
    SDL_RenderSetClipRect(renderer_, nullptr);
}

const SdlSprite* SdlRenderBackend::SpriteOf(const DrawCommand& c) const {
    // A negative width and flipX each mirror the picture, so together they cancel out: the
    // inequality is true when exactly one applies.
    return cache_->Get(c.sprite->name(), c.sprite->style(), (c.width < 0.0f) != c.flipX);
}

// What a later sprite overwrites whole is left out of the kept pictures
// drawn before it: for each command, the largest such rectangle after it.
// Only what no clip cuts counts.
void SdlRenderBackend::FindHidden(const DrawList& list) {
    hidden_.clear();
    if (!drawer_->StretchCache()) return;
    std::vector<SDL_Rect> covers(list.commands.size());
    bool clipped = false, any = false;
    // Opaque is asked under the multiplier in force at each command, so the Multiply commands are
    // replayed here and the starting value is put back before drawing begins.
    const Rgba8 start = drawer_->ColorMultiply();
    for (size_t i = 0; i < list.commands.size(); ++i) {
        const DrawCommand& c = list.commands[i];
        if (c.kind == DrawCommand::Kind::Clip) clipped = c.width >= 0.0f;
        if (c.kind == DrawCommand::Kind::Multiply) drawer_->SetColorMultiply(c.color);
        if (c.kind != DrawCommand::Kind::Sprite || clipped || !c.sprite) continue;
        const SdlSprite* s = SpriteOf(c);
        if (!s) continue;
        covers[i] = drawer_->Opaque(*s, ParamsOf(c, *s));
        any = any || covers[i].w > 0;
    }
    drawer_->SetColorMultiply(start);
    // hidden_ stays empty here, which makes Execute leave SetHidden out of its loop.
    if (!any) return;
    hidden_.resize(list.commands.size());
    // The largest few after each command, largest first.
    SdlStretchCache::Hidden best{};
    auto area = [](const SDL_Rect& r) { return static_cast<long>(r.w) * r.h; };
    // Walks from the last command back. Each command takes best before its own rectangle goes in,
    // so it is not hidden by itself or by anything drawn earlier.
    for (size_t i = list.commands.size(); i-- > 0;) {
        hidden_[i] = best;
        SDL_Rect r = covers[i];
        // One pass keeps the slots sorted: with areas 400 and 100 held, a new 200 passes the first
        // and swaps with the second, and the 100 moves on to the next slot or drops out. Empty
        // rectangles displace nothing.
        for (SDL_Rect& slot : best.rects)
            if (area(r) > area(slot)) std::swap(r, slot);
    }
}

} // namespace vellora::engine::sdl
