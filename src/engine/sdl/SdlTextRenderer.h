#pragma once
#include <cstddef>
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/render/Rgba8.h"
#include "engine/text/RichText.h"
#include "engine/text/TextLayout.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace vellora::engine::sdl {

// Labels on SDL_ttf: measures and lays out rich text, and draws layouts from
// textures cached by text and font, tinted per run at draw time.
class SdlTextRenderer {
public:
    struct Fonts {
        std::string regular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
        std::string bold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
        // Optional faces; without them SDL_ttf slants or emboldens the
        // regular one.
        std::string italic = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Oblique.ttf";
        std::string boldItalic = "/usr/share/fonts/truetype/dejavu/DejaVuSans-BoldOblique.ttf";
    };

    // `renderer` may be null for measuring only.
    explicit SdlTextRenderer(SDL_Renderer* renderer);
    SdlTextRenderer(SDL_Renderer* renderer, Fonts fonts);
    ~SdlTextRenderer();
    SdlTextRenderer(const SdlTextRenderer&) = delete;
    SdlTextRenderer& operator=(const SdlTextRenderer&) = delete;

    // The regular font opened. Without it text is measured by an estimate
    // and not drawn.
    bool HasFont();

    TextLayout::Size Measure(std::string_view text, const RichText::Style& style);
    TextLayout::Measurer Measurer();

    // The laid-out text in a box of the given size, cached by every input.
    std::shared_ptr<const TextLayout::Result> Layout(std::string_view text, const RichText::Style& base, float width,
                                                     float height, const TextLayout::Options& options);

    // Draws a layout with its box's top-left corner at (x, y), `scale` times
    // its laid-out size; `multiply` tints every run.
    void Draw(const TextLayout::Result& layout, float x, float y, Rgba8 multiply = {}, float scale = 1.0f);

    // Layout and Draw in one call, for a box in target pixels.
    std::shared_ptr<const TextLayout::Result> DrawText(std::string_view text, const RichText::Style& base, float x,
                                                       float y, float width, float height,
                                                       const TextLayout::Options& options, Rgba8 multiply = {});

    // Drops every cached texture and layout (textures belong to the renderer).
    void Clear();
    size_t CachedTextures() const { return textures_.size(); }
    size_t CachedTextureBytes() const { return textureBytes_; }

    // Starts a new frame: textures drawn in it are kept even past the budget,
    // so that a frame of much text never makes its own labels again.
    void BeginFrame() { ++frame_; }

    // Most text textures kept, and most of their pixels: the least recently
    // drawn go first. Labels that change every frame (a counter, the loading
    // percentage in large type) would otherwise pile up in the driver. The
    // budget is about one full 1080 x 1920 screen.
    static constexpr size_t kTextureCapacity = 1024;
    static constexpr size_t kTextureBudgetBytes = 8u << 20;
    static constexpr size_t kLayoutCapacity = 512;

private:
    struct FontKey {
        int size;
        bool bold;
        bool italic;
        auto operator<=>(const FontKey&) const = default;
    };
    struct Texture {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        uint64_t frame = 0; // the frame it was last drawn in
        std::list<std::string>::iterator use;
    };

    TTF_Font* Font(const RichText::Style& style);
    static FontKey KeyOf(const RichText::Style& style);
    const Texture* TextureFor(std::string_view text, const RichText::Style& style);
    // Frees the least recently drawn textures of earlier frames until `incoming`
    // more bytes fit the budget and one more fits the capacity.
    void MakeRoom(size_t incoming);

    SDL_Renderer* renderer_;
    Fonts fonts_;
    std::map<FontKey, TTF_Font*> fontCache_;
    bool warnedNoFont_ = false;

    std::unordered_map<std::string, TextLayout::Size> measures_;
    std::unordered_map<std::string, Texture> textures_;
    std::list<std::string> textureUse_; // most recent first
    size_t textureBytes_ = 0;
    uint64_t frame_ = 0;
    std::unordered_map<std::string,
                       std::pair<std::shared_ptr<const TextLayout::Result>, std::list<std::string>::iterator>>
        layouts_;
    std::list<std::string> layoutUse_;
};

} // namespace vellora::engine::sdl
