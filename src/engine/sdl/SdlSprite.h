#pragma once
#include "engine/render/SpriteArt.h"

struct SDL_Texture;

namespace vellora::engine::sdl {

// A sprite's texture as uploaded, with its size and slice margins in texture
// pixels. Owned by the cache that made it.
struct SdlSprite {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    SpriteArt::Border border;
};

} // namespace vellora::engine::sdl
