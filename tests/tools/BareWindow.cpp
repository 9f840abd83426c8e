// A bare SDL window for the window smoke run's memory figure: the same
// window, renderer and logical size as the game's, drawing a few pictures
// for some seconds, and nothing else. The game's own share of memory is its
// peak less this program's.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

int main(int argc, char** argv) {
    double seconds = 10;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--seconds") == 0) seconds = std::atof(argv[i + 1]);
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "bare window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_Rect usable{0, 0, 800, 1000};
    SDL_GetDisplayUsableBounds(0, &usable);
    const int h = usable.h * 9 / 10 > 320 ? usable.h * 9 / 10 : 320;
    const int w = h * 1080 / 1920 > 180 ? h * 1080 / 1920 : 180;
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (window && !renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        std::fprintf(stderr, "bare window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_RenderSetLogicalSize(renderer, 1080, 1920);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    // A few sprite-sized pictures, drawn moving so that every frame is new.
    std::vector<SDL_Texture*> pictures;
    for (int i = 0; i < 8; ++i) {
        SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 256, 256);
        std::vector<Uint32> px(256 * 256, 0xFF000000u | static_cast<Uint32>(0x203040 * (i + 1)));
        SDL_UpdateTexture(t, nullptr, px.data(), 256 * 4);
        pictures.push_back(t);
    }
    const Uint64 start = SDL_GetTicks64();
    for (int frame = 0; SDL_GetTicks64() - start < static_cast<Uint64>(seconds * 1000); ++frame) {
        SDL_Event e;
        while (SDL_PollEvent(&e))
            if (e.type == SDL_QUIT) seconds = 0;
        SDL_SetRenderDrawColor(renderer, 20, 40, 70, 255);
        SDL_RenderClear(renderer);
        for (size_t i = 0; i < pictures.size(); ++i) {
            const SDL_Rect r{static_cast<int>((frame * 4 + i * 120) % 1080), static_cast<int>(i * 230), 256, 256};
            SDL_RenderCopy(renderer, pictures[i], nullptr, &r);
        }
        SDL_RenderPresent(renderer);
        SDL_Delay(16);
    }
    for (SDL_Texture* t : pictures) SDL_DestroyTexture(t);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
