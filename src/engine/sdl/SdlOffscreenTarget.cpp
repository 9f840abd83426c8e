/*
 * Pairs a surface in memory with the software renderer that draws into it, and decodes single
 * pixels from that surface once queued drawing has run.
 */
#include "engine/sdl/SdlOffscreenTarget.h"

#include <SDL.h>

#include <string>

#include "engine/Log.h"

namespace vellora::engine::sdl {

SdlOffscreenTarget::SdlOffscreenTarget(int width, int height) {
    if (width <= 0 || height <= 0) {
        Log::Error("Offscreen target of size " + std::to_string(width) + " x " + std::to_string(height) +
                   " not created");
        return;
    }
    // ARGB8888 is the format the software blitters are fastest with; the
    // textures are uploaded in it too.
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        Log::Error(std::string("Offscreen renderer not created: ") + SDL_GetError());
        if (surface_) SDL_FreeSurface(surface_);
        surface_ = nullptr;
        return;
    }
    // Set last: after a failure the size stays 0 x 0 and both pointers null, which Valid() and
    // PixelAt rely on.
    width_ = width;
    height_ = height;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SdlOffscreenTarget::~SdlOffscreenTarget() {
    // The renderer draws into the surface, so it goes first.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

Rgba8 SdlOffscreenTarget::PixelAt(int x, int y) const {
    if (!renderer_ || x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
    SDL_RenderFlush(renderer_);
    // Rows lie pitch bytes apart, which may exceed width * 4: with a pitch of 64, pixel (3, 2)
    // starts at byte 2 * 64 + 3 * 4 = 140.
    const auto* row = static_cast<const uint8_t*>(surface_->pixels) + static_cast<size_t>(y) * surface_->pitch;
    uint32_t pixel = 0;
    SDL_memcpy(&pixel, row + static_cast<size_t>(x) * 4, 4);
    Rgba8 c;
    SDL_GetRGBA(pixel, surface_->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

} // namespace vellora::engine::sdl
