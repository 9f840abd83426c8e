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
    if (s.texture && !s.packed) SDL_DestroyTexture(s.texture);
    s.texture = nullptr;
}

// The picture with a one-pixel rim repeating its edges, so that filtering
// at its border reads its own pixels, never a neighbour's in the atlas.
RgbaImage WithRim(const RgbaImage& image) {
    RgbaImage out(image.width + 2, image.height + 2, {0, 0, 0, 0});
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x)
            out.Set(x, y, image.At(std::clamp(x - 1, 0, image.width - 1), std::clamp(y - 1, 0, image.height - 1)));
    return out;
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
    for (SDL_Texture* page : pages_) SDL_DestroyTexture(page);
    pages_.clear();
    pageTops_.clear();
    shelves_.clear();
}

// The lowest shelf with room, unless it is much taller than the picture and
// a page still has room for a shelf of the picture's own height: pictures
// of mixed sizes then fill one page where a single row at a time took two.
SdlTextureCache::Shelf* SdlTextureCache::ShelfFor(int w, int h) {
    Shelf* best = nullptr;
    for (Shelf& s : shelves_)
        if (s.height >= h && s.x + w <= kPageSize && (!best || s.height < best->height)) best = &s;
    if (best && best->height * 2 <= h * 3) return best;
    for (size_t page = 0; page < pages_.size(); ++page) {
        if (pageTops_[page] + h > kPageSize) continue;
        shelves_.push_back({page, 0, pageTops_[page], h});
        pageTops_[page] += h;
        return &shelves_.back();
    }
    return best;
}

// Into the free row of the last page, a new row or a new page; false when
// the picture is too big or no page can be made.
bool SdlTextureCache::Pack(SdlSprite& sprite, const RgbaImage& image) {
    if (!packing_ || !renderer_ || image.Empty() || image.width > kMaxPacked || image.height > kMaxPacked) return false;
    const RgbaImage rimmed = WithRim(image);
    const int w = rimmed.width, h = rimmed.height;
    Shelf* shelf = ShelfFor(w, h);
    if (!shelf) {
        // Left as the driver makes it: only the pictures and their rims are ever read.
        SDL_Texture* page =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kPageSize, kPageSize);
        if (!page) return false;
        SDL_SetTextureBlendMode(page, SDL_BLENDMODE_BLEND);
        pages_.push_back(page);
        pageTops_.push_back(h);
        shelves_.push_back({pages_.size() - 1, 0, 0, h});
        shelf = &shelves_.back();
    }
    std::vector<uint8_t> argb(rimmed.pixels.size());
    SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_RGBA32, rimmed.pixels.data(), rimmed.Pitch(), SDL_PIXELFORMAT_ARGB8888,
                      argb.data(), rimmed.Pitch());
    const SDL_Rect at{shelf->x, shelf->y, w, h};
    if (SDL_UpdateTexture(pages_[shelf->page], &at, argb.data(), rimmed.Pitch()) != 0) return false;
    sprite.texture = pages_[shelf->page];
    sprite.packed = true;
    sprite.x = shelf->x + 1;
    sprite.y = shelf->y + 1;
    shelf->x += w;
    return true;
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

std::unique_ptr<SdlSprite> SdlTextureCache::Make(std::string_view name, SpriteArt::Style style, bool mirrored) {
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
    const SpriteArt::Picture picture = SpriteArt::Generate(name, style, mirrored);
    if (!Pack(*sprite, picture.image)) sprite->texture = CreateTexture(renderer_, picture.image);
    sprite->width = picture.image.width;
    sprite->height = picture.image.height;
    sprite->border = picture.border;
    return sprite;
}

const SdlSprite* SdlTextureCache::Get(std::string_view name, SpriteArt::Style style, bool mirrored) {
    if (style == SpriteArt::Style::Auto) style = SpriteArt::GuessStyle(name);
    mirrored = mirrored && SpriteArt::HasLetters(style) && !overrides_.Find(name);
    std::string key = Key(name, style);
    if (mirrored) key += "\x1fm";
    if (const auto it = sprites_.find(key); it != sprites_.end()) return it->second.get();
    auto sprite = Make(name, style, mirrored);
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
