#include "engine/sdl/SdlTextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <vector>

#include "engine/Log.h"
#include "engine/PngHeader.h"

namespace vellora::engine::sdl {
namespace {

std::string Key(std::string_view name, SpriteArt::Style style) {
    std::string key(name);
    key.push_back('\x1f');
    key += std::to_string(static_cast<int>(style));
    return key;
}

void Destroy(SdlSprite& s) {
    if (s.texture) SDL_DestroyTexture(s.texture);
    s.texture = nullptr;
}

// A replacement picture keeps the generated margins, scaled to its size.
SpriteArt::Border ScaledBorder(SpriteArt::Style style, int width, int height) {
    SpriteArt::Border b = SpriteArt::SliceBorder(style);
    if (!b.Any()) return b;
    const float f = static_cast<float>(width) / static_cast<float>(SpriteArt::DefaultWidth(style));
    auto scale = [f](int v) { return static_cast<int>(v * f + 0.5f); };
    b = {scale(b.left), scale(b.top), scale(b.right), scale(b.bottom)};
    if (b.left + b.right >= width || b.top + b.bottom >= height) b = {};
    return b;
}

} // namespace

// Decoded from the bytes already checked, never from the file again.
bool SdlTextureCache::LoadOverride(SdlSprite& sprite, std::string_view png, SpriteArt::Style style) {
    SDL_RWops* rw = SDL_RWFromConstMem(png.data(), static_cast<int>(png.size()));
    SDL_Surface* loaded = rw ? IMG_LoadTyped_RW(rw, 1, "PNG") : nullptr;
    SDL_Surface* argb = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    if (argb) sprite.texture = SDL_CreateTextureFromSurface(renderer_, argb);
    if (sprite.texture) {
        SDL_SetTextureBlendMode(sprite.texture, SDL_BLENDMODE_BLEND);
        sprite.width = argb->w;
        sprite.height = argb->h;
        sprite.border = ScaledBorder(style, argb->w, argb->h);
    }
    if (argb) SDL_FreeSurface(argb);
    if (loaded) SDL_FreeSurface(loaded);
    return sprite.texture != nullptr;
}

SdlTextureCache::SdlTextureCache(SDL_Renderer* renderer, AssetIndex overrides)
    : renderer_(renderer), overrides_(std::move(overrides)) {}

SdlTextureCache::~SdlTextureCache() { Clear(); }

void SdlTextureCache::Clear() {
    for (auto& [key, sprite] : sprites_) Destroy(*sprite);
    sprites_.clear();
}

SDL_Texture* SdlTextureCache::CreateTexture(SDL_Renderer* renderer, const RgbaImage& image) {
    if (!renderer || image.Empty()) return nullptr;
    SDL_Texture* tex =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
    if (!tex) {
        Log::Error(std::string("Texture not created: ") + SDL_GetError());
        return nullptr;
    }
    std::vector<uint8_t> argb(image.pixels.size());
    SDL_ConvertPixels(image.width, image.height, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), image.Pitch(),
                      SDL_PIXELFORMAT_ARGB8888, argb.data(), image.Pitch());
    SDL_UpdateTexture(tex, nullptr, argb.data(), image.Pitch());
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    return tex;
}

std::unique_ptr<SdlSprite> SdlTextureCache::Make(std::string_view name, SpriteArt::Style style) {
    auto sprite = std::make_unique<SdlSprite>();
    if (const auto path = overrides_.Find(name)) {
        if (const auto bytes = AssetIndex::ReadFile(*path)) {
            if (const std::string problem = PngHeader::Problem(*bytes); !problem.empty())
                Log::Warning("Sprite picture " + path->string() + " refused (" + problem + "), drawing it instead");
            else if (LoadOverride(*sprite, *bytes, style)) return sprite;
            else
                Log::Warning("Sprite picture " + path->string() + " could not be loaded (" + IMG_GetError() +
                             "), drawing it instead");
        }
    }
    const SpriteArt::Picture picture = SpriteArt::Generate(name, style);
    sprite->texture = CreateTexture(renderer_, picture.image);
    sprite->width = picture.image.width;
    sprite->height = picture.image.height;
    sprite->border = picture.border;
    return sprite;
}

const SdlSprite* SdlTextureCache::Get(std::string_view name, SpriteArt::Style style) {
    if (style == SpriteArt::Style::Auto) style = SpriteArt::GuessStyle(name);
    std::string key = Key(name, style);
    if (const auto it = sprites_.find(key); it != sprites_.end()) return it->second.get();
    auto sprite = Make(name, style);
    if (!sprite->texture) return nullptr;
    return sprites_.emplace(std::move(key), std::move(sprite)).first->second.get();
}

const SdlSprite* SdlTextureCache::Upload(std::string_view key, const RgbaImage& image, SpriteArt::Border border) {
    SDL_Texture* texture = CreateTexture(renderer_, image);
    if (!texture) return nullptr;
    auto& slot = sprites_["\x1e" + std::string(key)]; // never equal to a sprite's key
    if (slot) {
        Destroy(*slot); // the same object, so earlier pointers see the new picture
    } else {
        slot = std::make_unique<SdlSprite>();
    }
    *slot = {texture, image.width, image.height, border};
    return slot.get();
}

} // namespace vellora::engine::sdl
