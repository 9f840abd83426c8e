#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/AssetIndex.h"
#include "engine/render/RgbaImage.h"
#include "engine/render/SpriteArt.h"
#include "engine/sdl/SdlSprite.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace vellora::engine::sdl {

// Sprite textures by name, made on first use: the PNG of that name among the
// asset overrides if there is one, else the generated picture. The textures
// belong to one renderer and live until Clear or the cache's end.
class SdlTextureCache {
public:
    explicit SdlTextureCache(SDL_Renderer* renderer, AssetIndex overrides = {});
    ~SdlTextureCache();
    SdlTextureCache(const SdlTextureCache&) = delete;
    SdlTextureCache& operator=(const SdlTextureCache&) = delete;

    // Never null while the renderer works; the pointer stays valid until
    // Clear. A style of Auto is chosen from the name.
    // `mirrored`: the picture for a sprite drawn mirrored left to right, its
    // letters put in mirrored (SpriteArt::Generate); a replacement PNG is the same either way.
    const SdlSprite* Get(std::string_view name, SpriteArt::Style style = SpriteArt::Style::Auto, bool mirrored = false);

    // A picture made elsewhere, under a key of the caller's choosing. An
    // upload under a used key replaces the picture behind the same pointer.
    const SdlSprite* Upload(std::string_view key, const RgbaImage& image, SpriteArt::Border border = {});

    void Clear();
    size_t Size() const { return sprites_.size(); }
    // Generated pictures up to kMaxPacked pixels a side are packed into a few
    // shared atlas textures, so that consecutive draws share a texture;
    // off, each gets a texture of its own (the pictures are the same). Takes
    // effect for pictures made after the change.
    void SetPacking(bool on) { packing_ = on; }
    size_t PageCount() const { return pages_.size(); }
    static constexpr int kPageSize = 1024; // a power of two: texture coordinates stay exact
    static constexpr int kMaxPacked = 256;

    // A texture of the picture, in the renderer's preferred layout, blending
    // by alpha; null with a logged error on failure. The caller owns it.
    static SDL_Texture* CreateTexture(SDL_Renderer* renderer, const RgbaImage& image);

private:
    std::unique_ptr<SdlSprite> Make(std::string_view name, SpriteArt::Style style, bool mirrored);
    bool LoadOverride(SdlSprite& sprite, std::string_view png, SpriteArt::Style style);
    bool Pack(SdlSprite& sprite, const RgbaImage& image);

    SDL_Renderer* renderer_;
    AssetIndex overrides_;
    std::unordered_map<std::string, std::unique_ptr<SdlSprite>> sprites_;
    // A row of pictures across an atlas page, filled from the left.
    struct Shelf {
        size_t page;
        int x, y, height;
    };
    // The shelf for a picture of w x h pixels (its rim included); null when
    // a new page is needed.
    Shelf* ShelfFor(int w, int h);

    // Atlas pages, filled shelf by shelf; each page's top is the height its
    // shelves take.
    std::vector<SDL_Texture*> pages_;
    std::vector<int> pageTops_;
    std::vector<Shelf> shelves_;
    bool packing_ = true;
};

} // namespace vellora::engine::sdl
