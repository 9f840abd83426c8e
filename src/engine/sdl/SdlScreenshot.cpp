#include "engine/sdl/SdlScreenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/Log.h"

namespace vellora::engine::sdl {

bool SdlScreenshot::SavePng(SDL_Renderer* renderer, const std::string& path) {
    int w = 0, h = 0;
    if (!renderer || SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) {
        Log::Error("Screenshot " + path + " not written: no renderer output");
        return false;
    }
    // Read straight into the byte order PNG stores, so that saving makes no
    // converted copy of the whole picture.
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    bool ok = shot != nullptr;
    // Read the whole output, letterbox bars included: without a rectangle
    // SDL reads only the viewport, so lift the logical size meanwhile.
    int lw = 0, lh = 0;
    SDL_RenderGetLogicalSize(renderer, &lw, &lh);
    SDL_Rect viewport;
    SDL_RenderGetViewport(renderer, &viewport);
    float sx = 1.0f, sy = 1.0f;
    SDL_RenderGetScale(renderer, &sx, &sy);
    if (lw > 0 && lh > 0) SDL_RenderSetLogicalSize(renderer, 0, 0);
    SDL_RenderSetScale(renderer, 1.0f, 1.0f);
    SDL_RenderSetViewport(renderer, nullptr);
    if (ok) ok = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) == 0;
    if (lw > 0 && lh > 0) {
        SDL_RenderSetLogicalSize(renderer, lw, lh);
    } else {
        SDL_RenderSetScale(renderer, sx, sy);
        SDL_RenderSetViewport(renderer, &viewport);
    }
    if (ok) ok = IMG_SavePNG(shot, path.c_str()) == 0;
    if (!ok) Log::Error("Screenshot " + path + " not written: " + SDL_GetError());
    if (shot) SDL_FreeSurface(shot);
    return ok;
}

} // namespace vellora::engine::sdl
