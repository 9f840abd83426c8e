/*
 * Counts the live contexts so that the first one starts SDL, SDL_ttf and SDL_image and the last
 * one shuts them down; video is taken per object on top of that.
 */
#include "engine/sdl/SdlContext.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdlib>
#include <string>

#include "engine/Log.h"

namespace vellora::engine::sdl {
namespace {

int g_contexts = 0;
// What the first context managed to start; later ones copy these flags instead of trying again.
bool g_text = false;
bool g_images = false;

} // namespace

void SdlContext::PreferHeadlessDrivers() {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
}

SdlContext::SdlContext(bool video) {
    if (g_contexts++ == 0) {
        // Queued draw calls: the renderer may merge state changes between them.
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        // The 1080 x 1920 picture is mostly shown smaller: smooth, not jagged.
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        if (SDL_Init(0) != 0) Log::Error(std::string("SDL could not start: ") + SDL_GetError());
        g_text = TTF_Init() == 0;
        if (!g_text) Log::Error(std::string("SDL_ttf could not start: ") + TTF_GetError());
        // IMG_Init returns a mask of the formats that are ready, so the PNG bit itself is tested.
        g_images = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
        if (!g_images) Log::Error(std::string("SDL_image could not start PNG support: ") + IMG_GetError());
    }
    text_ = g_text;
    images_ = g_images;
    if (video) {
        video_ = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
        if (!video_) Log::Warning(std::string("No display, running without a window: ") + SDL_GetError());
    }
}

SdlContext::~SdlContext() {
    // SDL counts subsystem starts, so this gives back just this object's share; a failed start has
    // none to give back.
    if (video_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    if (--g_contexts == 0) {
        if (g_images) IMG_Quit();
        if (g_text) TTF_Quit();
        SDL_Quit();
        g_text = g_images = false;
    }
}

} // namespace vellora::engine::sdl
