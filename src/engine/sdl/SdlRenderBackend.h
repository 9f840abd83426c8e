#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/AssetIndex.h"
#include "engine/render/DrawList.h"
#include "engine/render/StillFrameDetector.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Rgba8.h"

#include "engine/sdl/SdlStretchCache.h"

struct SDL_Renderer;
struct SDL_Vertex;

namespace vellora::engine::sdl {

class SdlContext;
class SdlOffscreenTarget;
class SdlSpriteDrawer;
class SdlTextRenderer;
class SdlTextureCache;
class SdlWindowTarget;
struct SdlSprite;

// The engine's renderer on SDL: every frame it builds the draw list of the
// scene and carries it out with the sprite drawer and the text renderer,
// either into a window (presented) or into memory (offscreen, no display
// needed). Screenshots render the current state and write a PNG.
class SdlRenderBackend final : public RenderBackend {
public:
    // Draws into the window, in its reference pixels.
    static std::unique_ptr<SdlRenderBackend> ForWindow(std::shared_ptr<SdlWindowTarget> window,
                                                       std::shared_ptr<SdlContext> context, AssetIndex overrides = {});
    // Draws into memory; null when the target could not be made.
    static std::unique_ptr<SdlRenderBackend> Offscreen(int width, int height, AssetIndex overrides = {});
    ~SdlRenderBackend() override;

    void Render(Engine& engine) override;
    bool LastFrameStill() const override { return lastStill_; }
    bool WriteScreenshot(Engine& engine, const std::string& path) override;

    // Builds and draws the current state without presenting it.
    void Draw(Engine& engine);
    // Carries out a draw list.
    void Execute(const DrawList& list);
    // Offscreen: a pixel of what was drawn (transparent black otherwise).
    Rgba8 PixelAt(int x, int y) const;

    int width() const { return width_; }
    int height() const { return height_; }
    SDL_Renderer* renderer() const { return renderer_; }
    const DrawList& lastList() const { return list_; }
    DrawListBuilder& builder() { return builder_; }
    SdlSpriteDrawer& drawer() { return *drawer_; }
    SdlTextureCache& textures() { return *cache_; }
    // Frees every texture (Resources::UnloadUnusedAssets calls it).
    void ReleaseTextures();

private:
    SdlRenderBackend(std::shared_ptr<SdlContext> context, SDL_Renderer* renderer, int width, int height,
                     AssetIndex overrides);

    // The command's picture; drawn mirrored, the one whose letters still read.
    const SdlSprite* SpriteOf(const DrawCommand& c) const;

    std::shared_ptr<SdlContext> context_;
    std::shared_ptr<SdlWindowTarget> window_;
    std::unique_ptr<SdlOffscreenTarget> offscreen_;
    SDL_Renderer* renderer_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    std::unique_ptr<SdlTextureCache> cache_;
    std::unique_ptr<SdlSpriteDrawer> drawer_;
    std::unique_ptr<SdlTextRenderer> text_;
    const SdlSprite* white_ = nullptr;
    DrawListBuilder builder_;
    DrawList list_;
    StillFrameDetector still_;
    bool lastStill_ = false;
    uint64_t lastPresentMs_ = 0;
    std::vector<SDL_Vertex> vertices_;
    std::vector<SdlStretchCache::Hidden> hidden_; // by command, while kept pictures are drawn

    void FindHidden(const DrawList& list);
};

} // namespace vellora::engine::sdl
