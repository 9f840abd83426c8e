#pragma once
#include "engine/render/SpriteArt.h"

struct SDL_Texture;

namespace vellora::engine::sdl {

// A sprite's picture as uploaded: its texture, where in it the picture lies
// (generated pictures share atlas textures), its size and slice margins in
// texture pixels. Owned by the cache that made it.
struct SdlSprite {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    SpriteArt::Border border;
    int x = 0; // the picture's top left in the texture
    int y = 0;
    bool packed = false; // the texture is an atlas page of the cache
};

} // namespace vellora::engine::sdl
