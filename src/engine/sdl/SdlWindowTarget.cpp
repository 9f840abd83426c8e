/*
 * Opens a window with a renderer that draws in a fixed reference size, and maps points between the
 * two. The constructor leaves either both handles set or both null; after a failure, drawing does
 * nothing and points come back unchanged. The mapping keeps no state: it reads the window size
 * afresh on each call, so a resize needs no handling here. A frame starts with Clear and ends with
 * Present.
 */
#include "engine/sdl/SdlWindowTarget.h"

#include <SDL.h>

#include <algorithm>

#include "engine/Log.h"

namespace vellora::engine::sdl {
namespace {

// Letterboxed placement of the reference area in a window of w x h units.
struct Fit {
    float scale, x, y;
};
// The smaller ratio wins, so the whole reference area fits, and the space left over is split
// evenly. For 1080 x 1920 in 540 x 1200 the ratios are 0.5 and 0.625, giving scale 0.5, x 0 and y
// 120.
Fit FitReference(int refW, int refH, int w, int h) {
    const float scale = std::min(static_cast<float>(w) / refW, static_cast<float>(h) / refH);
    return {scale, (w - refW * scale) * 0.5f, (h - refH * scale) * 0.5f};
}

// The fit of the reference area in the window as it is now; none while the
// window has no size.
bool CurrentFit(SDL_Window* window, int refW, int refH, Fit& fit) {
    int w = 0, h = 0;
    if (window) SDL_GetWindowSize(window, &w, &h);
    // Also keeps the scale above zero, since WindowToReference divides by it.
    if (w <= 0 || h <= 0) return false;
    fit = FitReference(refW, refH, w, h);
    return true;
}

} // namespace

SdlWindowTarget::SdlWindowTarget(const Options& options)
    : referenceWidth_(std::max(1, options.referenceWidth)), referenceHeight_(std::max(1, options.referenceHeight)) {
    int w = options.width, h = options.height;
    if (w <= 0 || h <= 0) {
        // Most of the display's height, in the reference aspect.
        SDL_Rect usable{0, 0, 800, 1000};
        SDL_GetDisplayUsableBounds(0, &usable);
        h = std::max(320, static_cast<int>(usable.h * 0.9f));
        // Multiplies before dividing, since the division drops the fraction: 900 high at 1080 x
        // 1920 gives 506 wide.
        w = std::max(180, h * referenceWidth_ / referenceHeight_);
    }
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        Log::Error(std::string("Window not created: ") + SDL_GetError());
        return;
    }
    const Uint32 vsync = options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | vsync);
    if (!renderer_) {
        Log::Warning(std::string("No accelerated renderer, drawing in software: ") + SDL_GetError());
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer_) {
        Log::Error(std::string("Renderer not created: ") + SDL_GetError());
        SDL_DestroyWindow(window_);
        window_ = nullptr;
        return;
    }
    SDL_RendererInfo info{};
    // SDL may not grant all that was asked for, so the log reports the flags of the renderer
    // itself.
    SDL_GetRendererInfo(renderer_, &info);
    const bool software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    Log::Info(std::string("Drawing with SDL's ") + (software ? "software" : "accelerated") + " renderer (" +
              (info.name ? info.name : "?") + "), vsync " + ((info.flags & SDL_RENDERER_PRESENTVSYNC) ? "on" : "off"));
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    // SDL letterboxes and scales to the drawable size, which on high-DPI
    // screens is larger than the window size.
    SDL_RenderSetLogicalSize(renderer_, referenceWidth_, referenceHeight_);
}

SdlWindowTarget::~SdlWindowTarget() {
    // The renderer draws into the window, so it goes first.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
}

SdlWindowTarget::Point SdlWindowTarget::WindowToReference(float x, float y) const {
    Fit f{};
    if (!CurrentFit(window_, referenceWidth_, referenceHeight_, f)) return {x, y};
    // Takes off the bar, then the scale: with scale 0.5 and y 120, window point (270, 600) becomes
    // (540, 960).
    return {(x - f.x) / f.scale, (y - f.y) / f.scale};
}

SdlWindowTarget::Point SdlWindowTarget::ReferenceToWindow(float x, float y) const {
    Fit f{};
    if (!CurrentFit(window_, referenceWidth_, referenceHeight_, f)) return {x, y};
    return {x * f.scale + f.x, y * f.scale + f.y};
}

void SdlWindowTarget::Clear() {
    if (!renderer_) return;
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
}

void SdlWindowTarget::Present() {
    if (renderer_) SDL_RenderPresent(renderer_);
}

} // namespace vellora::engine::sdl
