#pragma once
#include "engine/render/Rgba8.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace vellora::engine::sdl {

// A software renderer drawing into a surface in memory: needs no display.
class SdlOffscreenTarget {
public:
    SdlOffscreenTarget(int width, int height);
    ~SdlOffscreenTarget();
    SdlOffscreenTarget(const SdlOffscreenTarget&) = delete;
    SdlOffscreenTarget& operator=(const SdlOffscreenTarget&) = delete;

    bool Valid() const { return renderer_ != nullptr; }
    SDL_Renderer* Renderer() const { return renderer_; }
    SDL_Surface* Surface() const { return surface_; }
    int Width() const { return width_; }
    int Height() const { return height_; }

    // Runs the queued draw calls, then reads one pixel; transparent black
    // outside the target.
    Rgba8 PixelAt(int x, int y) const;

private:
    int width_ = 0;
    int height_ = 0;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

} // namespace vellora::engine::sdl
