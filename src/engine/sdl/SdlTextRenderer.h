#pragma once
#include <cstddef>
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

    // Most text textures kept; the least recently drawn go first.
    static constexpr size_t kTextureCapacity = 1024;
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
        std::list<std::string>::iterator use;
    };

    TTF_Font* Font(const RichText::Style& style);
    static FontKey KeyOf(const RichText::Style& style);
    const Texture* TextureFor(std::string_view text, const RichText::Style& style);

    SDL_Renderer* renderer_;
    Fonts fonts_;
    std::map<FontKey, TTF_Font*> fontCache_;
    bool warnedNoFont_ = false;

    std::unordered_map<std::string, TextLayout::Size> measures_;
    std::unordered_map<std::string, Texture> textures_;
    std::list<std::string> textureUse_; // most recent first
    std::unordered_map<std::string,
                       std::pair<std::shared_ptr<const TextLayout::Result>, std::list<std::string>::iterator>>
        layouts_;
    std::list<std::string> layoutUse_;
};

} // namespace vellora::engine::sdl
