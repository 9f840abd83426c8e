#pragma once
#include <string>

struct SDL_Renderer;
struct SDL_Window;

namespace vellora::engine::sdl {

// A resizable portrait window whose renderer works in reference pixels
// (1080 x 1920 unless told otherwise): the picture keeps its aspect and is
// letterboxed, and on high-DPI screens it uses every physical pixel.
class SdlWindowTarget {
public:
    struct Options {
        std::string title = "Vellora";
        int referenceWidth = 1080;
        int referenceHeight = 1920;
        int width = 0; // window size in screen units; 0 fits the display
        int height = 0;
        bool vsync = true;
    };

    explicit SdlWindowTarget(const Options& options);
    ~SdlWindowTarget();
    SdlWindowTarget(const SdlWindowTarget&) = delete;
    SdlWindowTarget& operator=(const SdlWindowTarget&) = delete;

    bool Valid() const { return renderer_ != nullptr; }
    SDL_Window* Window() const { return window_; }
    SDL_Renderer* Renderer() const { return renderer_; }
    int Width() const { return referenceWidth_; }
    int Height() const { return referenceHeight_; }

    struct Point {
        float x = 0.0f;
        float y = 0.0f;
    };
    // A point of the window in screen units (as SDL_GetMouseState gives it)
    // in reference pixels; outside 0..size over the bars. Mouse and finger
    // events need no conversion: SDL already gives them in reference pixels
    // (fingers as 0..1 of the reference area).
    Point WindowToReference(float x, float y) const;
    // The inverse, for tests and for placing the cursor.
    Point ReferenceToWindow(float x, float y) const;

    // Clears the whole window, bars included, to black.
    void Clear();
    void Present();

private:
    int referenceWidth_ = 1080;
    int referenceHeight_ = 1920;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

} // namespace vellora::engine::sdl
