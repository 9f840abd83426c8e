/*
 * Fonts, text sizes, layouts and textures are each looked up in a map first and made only on a
 * miss. Layout parses rich text and places it with sizes from Measure; Draw walks the resulting
 * segments, takes a white texture for each from TextureFor and tints it. Layouts and textures also
 * have a use list, most recent at the front, and each map entry holds its place in that list, so
 * map and list must change together. The frame number stamped on a texture keeps the byte budget
 * from evicting what the current frame has drawn.
 */
#include "engine/sdl/SdlTextRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/Log.h"
#include "engine/text/TextMetrics.h"

namespace vellora::engine::sdl {
namespace {

constexpr size_t kMeasureCapacity = 16384;

bool FileExists(const std::string& path) {
    if (path.empty()) return false;
    SDL_RWops* f = SDL_RWFromFile(path.c_str(), "rb");
    if (!f) return false;
    SDL_RWclose(f);
    return true;
}

// Appends the value's bytes as they lie in memory. The width is fixed by the type, so consecutive
// fields need no separator; a type with padding would not do, since equal values could then give
// different keys.
template <typename T>
void AppendRaw(std::string& key, const T& value) {
    char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    key.append(bytes, sizeof(T));
}

bool Blank(std::string_view s) { return s.find_first_not_of(" \t") == std::string_view::npos; }

// Widened before multiplying, so the product is not computed in int. TextureFor adds this figure
// and MakeRoom subtracts it again, so both must use the same formula: 100 x 20 pixels count as
// 8000 bytes.
size_t PixelBytes(int width, int height) { return static_cast<size_t>(width) * static_cast<size_t>(height) * 4; }

} // namespace

SdlTextRenderer::SdlTextRenderer(SDL_Renderer* renderer) : SdlTextRenderer(renderer, Fonts{}) {}

SdlTextRenderer::SdlTextRenderer(SDL_Renderer* renderer, Fonts fonts) : renderer_(renderer), fonts_(std::move(fonts)) {}

SdlTextRenderer::~SdlTextRenderer() {
    // Needs the renderer to be still alive, as SDL frees a renderer's textures along with it.
    Clear();
    // Fonts belong to SDL_ttf; once it has shut down they are gone already.
    if (TTF_WasInit())
        for (auto& [key, font] : fontCache_)
            if (font) TTF_CloseFont(font);
}

// Rounds to the whole point sizes fonts are opened in, so 15.6 and 16.2 share one font. Sizes of
// 0.3 and NaN both become 1, and 5000 becomes 1024.
SdlTextRenderer::FontKey SdlTextRenderer::KeyOf(const RichText::Style& style) {
    const float s = std::isfinite(style.size) ? style.size : 0.0f;
    return {std::clamp(static_cast<int>(std::lround(s)), 1, 1024), style.bold, style.italic};
}

TTF_Font* SdlTextRenderer::Font(const RichText::Style& style) {
    const FontKey key = KeyOf(style);
    if (const auto it = fontCache_.find(key); it != fontCache_.end()) return it->second;
    std::string path = fonts_.regular;
    int synthetic = TTF_STYLE_NORMAL;
    // For a plain style this names the italic face, but the test below then never looks at it and
    // the path stays the regular one.
    const std::string& face = key.bold && key.italic ? fonts_.boldItalic : key.bold ? fonts_.bold : fonts_.italic;
    if ((key.bold || key.italic) && FileExists(face)) {
        path = face;
    } else if (key.bold && key.italic && FileExists(fonts_.bold)) {
        // With no bold italic face, a real bold one slanted by SDL_ttf comes before the regular
        // one altered twice.
        path = fonts_.bold;
        synthetic = TTF_STYLE_ITALIC;
    } else {
        synthetic = (key.bold ? TTF_STYLE_BOLD : 0) | (key.italic ? TTF_STYLE_ITALIC : 0);
    }
    TTF_Font* font = TTF_WasInit() ? TTF_OpenFont(path.c_str(), key.size) : nullptr;
    if (font) {
        TTF_SetFontStyle(font, synthetic);
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    } else if (!warnedNoFont_) {
        warnedNoFont_ = true;
        Log::Error("Font " + path + " could not be opened (" + TTF_GetError() + "); labels are not drawn");
    }
    // A failure is stored as null too, so the file is not tried again on every label. SDL_ttf
    // therefore has to be initialised before a style is first asked for.
    fontCache_.emplace(key, font);
    return font;
}

bool SdlTextRenderer::HasFont() { return Font(RichText::Style{}) != nullptr; }

TextLayout::Size SdlTextRenderer::Measure(std::string_view text, const RichText::Style& style) {
    const FontKey fk = KeyOf(style);
    std::string key;
    // Size and flags take a fixed number of bytes in front, so the text can follow without a
    // separator. Colour and link are left out because they do not change the size.
    AppendRaw(key, fk.size);
    key.push_back(static_cast<char>((fk.bold ? 1 : 0) | (fk.italic ? 2 : 0)));
    key.append(text);
    if (const auto it = measures_.find(key); it != measures_.end()) return it->second;

    TextLayout::Size size;
    if (TTF_Font* font = Font(style)) {
        int w = 0, h = 0;
        // Empty text keeps a width of 0 but still gets the font's height.
        if (!text.empty()) TTF_SizeUTF8(font, std::string(text).c_str(), &w, &h);
        size = {static_cast<float>(w), static_cast<float>(TTF_FontHeight(font))};
    } else {
        // Without a font the layout still runs, on the engine's estimate.
        RichText::Style rounded = style;
        // The key holds the rounded size, so the estimate must use it as well; otherwise the
        // answer for 15.6 and 16.2 would depend on which was asked first.
        rounded.size = static_cast<float>(fk.size);
        size = TextMetrics::Estimate(text, rounded);
    }
    // No order of use is kept here, so a full cache is emptied whole. Sizes are returned by value,
    // so callers lose nothing.
    if (measures_.size() >= kMeasureCapacity) measures_.clear();
    measures_.emplace(std::move(key), size);
    return size;
}

TextLayout::Measurer SdlTextRenderer::Measurer() {
    // Captures this, so the function must not be used after the renderer is gone.
    return [this](std::string_view text, const RichText::Style& style) { return Measure(text, style); };
}

std::shared_ptr<const TextLayout::Result> SdlTextRenderer::Layout(std::string_view text, const RichText::Style& base,
                                                                  float width, float height,
                                                                  const TextLayout::Options& options) {
    std::string key;
    AppendRaw(key, base.color);
    AppendRaw(key, base.size);
    key.push_back(static_cast<char>((base.bold ? 1 : 0) | (base.italic ? 2 : 0) | (options.wrap ? 4 : 0)));
    AppendRaw(key, options.hAlign);
    AppendRaw(key, options.vAlign);
    AppendRaw(key, options.lineSpacing);
    AppendRaw(key, width);
    AppendRaw(key, height);
    key += base.link;
    // Ends the link, so that link "a" with text "bc" and link "ab" with text "c" get different
    // keys.
    key.push_back('\0');
    key.append(text);
    if (auto it = layouts_.find(key); it != layouts_.end()) {
        // Splicing moves the node without invalidating the iterator stored in the map.
        layoutUse_.splice(layoutUse_.begin(), layoutUse_, it->second.second);
        return it->second.first;
    }
    auto result = std::make_shared<const TextLayout::Result>(
        TextLayout::Layout(RichText::Parse(text, base), width, height, options, Measurer()));
    if (layouts_.size() >= kLayoutCapacity) {
        // The key is read from the list's last node, so the map entry goes before the node.
        // Callers that still hold the evicted layout keep it alive through their shared pointer.
        layouts_.erase(layoutUse_.back());
        layoutUse_.pop_back();
    }
    layoutUse_.push_front(key);
    layouts_.emplace(std::move(key), std::make_pair(result, layoutUse_.begin()));
    return result;
}

// The key has no colour, so runs that differ only in colour share a texture. The pointer is good
// until the entry is evicted, which a later call may do, so use it before asking for another.
const SdlTextRenderer::Texture* SdlTextRenderer::TextureFor(std::string_view text, const RichText::Style& style) {
    const FontKey fk = KeyOf(style);
    std::string key;
    AppendRaw(key, fk.size);
    key.push_back(static_cast<char>((fk.bold ? 1 : 0) | (fk.italic ? 2 : 0)));
    key.append(text);
    if (auto it = textures_.find(key); it != textures_.end()) {
        textureUse_.splice(textureUse_.begin(), textureUse_, it->second.use);
        it->second.frame = frame_;
        return &it->second;
    }
    TTF_Font* font = Font(style);
    if (!font || !renderer_) return nullptr;
    // Drawn white once; each run's colour is applied when it is drawn.
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, std::string(text).c_str(), SDL_Color{255, 255, 255, 255});
    if (!surface) return nullptr;
    Texture t;
    t.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    t.width = surface->w;
    t.height = surface->h;
    SDL_FreeSurface(surface);
    if (!t.texture) return nullptr;
    SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
    const size_t bytes = PixelBytes(t.width, t.height);
    // Called before the new entry is in the map or the list, so the new texture cannot be evicted
    // to make room for itself.
    MakeRoom(bytes);
    textureBytes_ += bytes;
    textureUse_.push_front(key);
    t.use = textureUse_.begin();
    t.frame = frame_;
    return &textures_.emplace(std::move(key), t).first->second;
}

// Works from the least recently used end. At full capacity even a texture of this frame goes; over
// the budget only older ones do, and once the last in the list is of this frame, all before it are
// too. With 8,000,000 bytes held and 500,000 coming, the sum passes 8,388,608; freeing one of
// 200,000 leaves 8,300,000, which fits. A picture larger than the whole budget is still kept.
void SdlTextRenderer::MakeRoom(size_t incoming) {
    while (!textureUse_.empty()) {
        auto old = textures_.find(textureUse_.back());
        const bool full = textures_.size() >= kTextureCapacity;
        const bool over = textureBytes_ + incoming > kTextureBudgetBytes && old->second.frame != frame_;
        if (!full && !over) return;
        SDL_DestroyTexture(old->second.texture);
        textureBytes_ -= PixelBytes(old->second.width, old->second.height);
        textures_.erase(old);
        textureUse_.pop_back();
    }
}

void SdlTextRenderer::Draw(const TextLayout::Result& layout, float x, float y, Rgba8 multiply, float scale) {
    if (!renderer_) return;
    for (const TextLayout::Segment& s : layout.segments) {
        if (Blank(s.text)) continue;
        const Texture* t = TextureFor(s.text, s.style);
        if (!t) continue;
        const Rgba8 c = Rgba8::Multiply(s.style.color, multiply);
        // Tested after the texture is fetched, so a fully transparent run still has its texture
        // made and marked as used.
        if (c.a == 0) continue;
        // Set before every copy, because the texture may last have been drawn in another run's
        // colour.
        SDL_SetTextureColorMod(t->texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(t->texture, c.a);
        // Whole pixels keep unscaled text sharp.
        const SDL_FRect d{std::round(x + s.x * scale), std::round(y + s.y * scale), t->width * scale,
                          t->height * scale};
        SDL_RenderCopyF(renderer_, t->texture, nullptr, &d);
    }
}

std::shared_ptr<const TextLayout::Result> SdlTextRenderer::DrawText(std::string_view text, const RichText::Style& base,
                                                                    float x, float y, float width, float height,
                                                                    const TextLayout::Options& options,
                                                                    Rgba8 multiply) {
    auto layout = Layout(text, base, width, height, options);
    Draw(*layout, x, y, multiply);
    return layout;
}

// Fonts and measured sizes stay, as they do not depend on the renderer.
void SdlTextRenderer::Clear() {
    for (auto& [key, t] : textures_)
        if (t.texture) SDL_DestroyTexture(t.texture);
    textures_.clear();
    textureUse_.clear();
    textureBytes_ = 0;
    layouts_.clear();
    layoutUse_.clear();
}

} // namespace vellora::engine::sdl
