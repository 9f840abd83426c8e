// SDL back ends live in this folder.
#include <SDL.h>

namespace vellora::engine::sdl {
int LinkedSdlVersionMajor() {
    SDL_version v;
    SDL_GetVersion(&v);
    return v.major;
}
} // namespace vellora::engine::sdl
