#pragma once
#include <string>

struct SDL_Renderer;

namespace vellora::engine::sdl {

// Writes what a renderer has drawn so far to a PNG file.
class SdlScreenshot {
public:
    // False, with a logged error, when the pixels cannot be read or written.
    static bool SavePng(SDL_Renderer* renderer, const std::string& path);
};

} // namespace vellora::engine::sdl
