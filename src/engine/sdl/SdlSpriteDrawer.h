#pragma once
#include "engine/render/Rgba8.h"
#include "engine/sdl/SdlSprite.h"

#include <memory>
#include <vector>

#include "engine/sdl/SdlStretchCache.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace vellora::engine::sdl {

// Draws sprites the way the game's renderers show them: whole, nine-sliced
// or partly filled, tinted, flipped, rotated about a pivot, blended by alpha
// or added for lights, all under one colour multiply (the world's light).
class SdlSpriteDrawer {
public:
    enum class Blend { Alpha, Additive };
    enum class Mode { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial };

    struct Params {
        // Where the sprite lands before rotation, in target pixels. A
        // negative width (height) mirrors it about x (y), as a negative scale
        // mirrors about the origin.
        float x = 0.0f;
        float y = 0.0f;
        float width = 0.0f;
        float height = 0.0f;
        // Centre of rotation as a fraction of the rectangle (0, 0 top-left).
        float pivotX = 0.5f;
        float pivotY = 0.5f;
        float angle = 0.0f; // degrees, clockwise on screen
        bool flipX = false; // mirrors the picture inside the rectangle
        bool flipY = false;
        Rgba8 color{}; // tint and alpha
        Blend blend = Blend::Alpha;
        Mode mode = Mode::Simple;
        // Filled: the part shown grows from the left, the bottom, or
        // clockwise from `radialStart` degrees (0 = 12 o'clock); `fillReverse`
        // grows it from the right, the top, or counter-clockwise.
        FillMethod fill = FillMethod::Horizontal;
        float fillAmount = 1.0f; // clamped to 0..1
        bool fillReverse = false;
        float radialStart = 0.0f;
        // Sliced: target pixels per texture pixel of the margins. Margins
        // wider than the rectangle shrink to fit.
        float borderScale = 1.0f;
    };

    explicit SdlSpriteDrawer(SDL_Renderer* renderer);
    ~SdlSpriteDrawer();
    SdlSpriteDrawer(const SdlSpriteDrawer&) = delete;
    SdlSpriteDrawer& operator=(const SdlSpriteDrawer&) = delete;

    // Multiplies every colour drawn from now on; white leaves them as given.
    void SetColorMultiply(Rgba8 multiply) { multiply_ = multiply; }
    Rgba8 ColorMultiply() const { return multiply_; }

    void Draw(const SdlSprite& sprite, const Params& given);
    void FillRect(float x, float y, float width, float height, Rgba8 color, Blend blend = Blend::Alpha);

    // Batched, whole, unturned and unmirrored sprites of one texture drawn
    // one after another wait and go to SDL as one geometry call: at the
    // next sprite of another kind, at Flush, or before anything else is
    // drawn. Whoever draws other things with the renderer flushes first.
    void SetBatching(bool on);
    bool Batching() const { return batching_; }
    void Flush();

    // Stretched and mirrored pictures kept from frame to frame where SDL's
    // software renderer would make them anew on every draw (see
    // SdlStretchCache); it only acts where that gives SDL's very pixels.
    void SetStretchCache(bool on);
    bool StretchCache() const { return stretching_; }
    size_t StretchedKept() const;
    // Starts a frame: whatever the last frame did not draw is let go.
    void BeginFrame();
    // Where a sprite drawn with these would overwrite everything beneath it
    // with a kept picture (empty if nowhere known), and the rectangle to
    // leave out of the kept pictures drawn until the next call because
    // something drawn later overwrites them.
    SDL_Rect Opaque(const SdlSprite& sprite, const Params& given) const;
    void SetHidden(const SdlStretchCache::Hidden& hidden) { hidden_ = hidden; }
    // Drops every kept picture (before their textures go).
    void ReleaseTextures();

private:
    struct Src {
        int x, y, w, h;
    };
    void Piece(const SdlSprite& sprite, Src src, float x, float y, float w, float h, const Params& p);
    void Sliced(const SdlSprite& sprite, const Params& p);
    void Filled(const SdlSprite& sprite, const Params& p, Rgba8 color);

    bool Batch(const SdlSprite& sprite, const Params& p, Rgba8 color);

    SDL_Renderer* renderer_;
    Rgba8 multiply_{};
    bool batching_ = false;
    // The waiting run: its texture, blend and quads.
    SDL_Texture* batchTexture_ = nullptr;
    Blend batchBlend_ = Blend::Alpha;
    std::vector<SDL_Vertex> batchVertices_;
    std::vector<int> batchIndices_;
    bool stretching_ = false;
    bool stretchApplies_ = false; // this frame's target suits it
    SdlStretchCache::Hidden hidden_{};
    std::unique_ptr<SdlStretchCache> stretch_;
};

} // namespace vellora::engine::sdl
