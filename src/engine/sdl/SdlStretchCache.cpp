/*
 * Keeps stretched or mirrored copies of pictures as textures of their final size, so that later
 * frames need a plain copy. Place works out where a copy lands and the key it is kept under, and
 * both Opaque and Draw go through it. Draw hands a picture back to the caller until it has been
 * wanted in two successive frames; then Make renders it and entries_ holds it. BeginFrame advances
 * the frame count and drops what went unused, so it must run once a frame for pictures to be kept
 * at all. The count in pixels_ follows entries_ and holds memory to a budget.
 */
#include "engine/sdl/SdlStretchCache.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace vellora::engine::sdl {

SdlStretchCache::SdlStretchCache(SDL_Renderer* renderer) : renderer_(renderer) {}

// SDL_DestroyRenderer frees the textures made from that renderer, so the cache has to go before
// it.
SdlStretchCache::~SdlStretchCache() { Clear(); }

bool SdlStretchCache::Applies(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE) == 0)
        return false;
    // With a texture as target, or a scale or viewport offset below, the whole pixels worked out
    // in Place would not be those of the output.
    if (SDL_GetRenderTarget(renderer)) return false;
    float sx = 0.0f, sy = 0.0f;
    SDL_RenderGetScale(renderer, &sx, &sy);
    SDL_Rect viewport{};
    SDL_RenderGetViewport(renderer, &viewport);
    return sx == 1.0f && sy == 1.0f && viewport.x == 0 && viewport.y == 0;
}

void SdlStretchCache::BeginFrame() {
    ++frame_;
    for (auto it = entries_.begin(); it != entries_.end();) {
        // An entry survives if the frame just ended drew it: when the count reaches 8, a last use
        // in 7 stays and one in 6 goes.
        if (it->second.used + 1 < frame_) {
            pixels_ -= static_cast<size_t>(it->first.cw) * static_cast<size_t>(it->first.ch);
            SDL_DestroyTexture(it->second.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
    // Marks older than the last frame can no longer lead to a kept picture, so they go by the same
    // rule.
    for (auto it = wanted_.begin(); it != wanted_.end();) it = it->second + 1 < frame_ ? wanted_.erase(it) : ++it;
}

void SdlStretchCache::Clear() {
    for (auto& [key, entry] : entries_) SDL_DestroyTexture(entry.texture);
    entries_.clear();
    wanted_.clear();
    // Has to fall to 0 together with the entries, or the budget would stay partly spent.
    pixels_ = 0;
}

SdlStretchCache::Placed SdlStretchCache::Place(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst,
                                               bool flipX, bool flipY, Key& key, SDL_Rect& seen) const {
    // Where SDL's software renderer puts a copy: each value cut to a whole pixel.
    const SDL_Rect d{static_cast<int>(dst.x), static_cast<int>(dst.y), static_cast<int>(dst.w),
                     static_cast<int>(dst.h)};
    if (!renderer_ || !texture || d.w <= 0 || d.h <= 0 || src.w <= 0 || src.h <= 0) return Placed::LeftToSdl;
    const bool mirrored = flipX || flipY;
    if (!mirrored && d.w == src.w && d.h == src.h) return Placed::LeftToSdl; // a plain copy already
    int width = 0, height = 0;
    if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0) return Placed::LeftToSdl;
    const SDL_Rect target{0, 0, width, height};
    const bool inside = d.x >= 0 && d.y >= 0 && d.x + d.w <= width && d.y + d.h <= height;
    if (!mirrored && inside && SDL_RenderIsClipEnabled(renderer_)) {
        // Inside the target SDL stretches straight onto it, and a clip
        // rectangle that cuts the copy changes which pixels it samples.
        SDL_Rect clip{}, cut{};
        // A clip that holds the whole copy changes nothing, so just a copy it cuts is left to SDL.
        SDL_RenderGetClipRect(renderer_, &clip);
        if (!SDL_IntersectRect(&d, &clip, &cut) || cut.w != d.w || cut.h != d.h) return Placed::LeftToSdl;
    }
    if (!SDL_IntersectRect(&d, &target, &seen)) return Placed::Nowhere;
    // The key holds size and visible part but not the position, so a picture moving about inside
    // the target keeps its entry. One 40 wide at x -10 is seen from 10 on, 30 wide; as it slides
    // over the edge, each new cut is a new key.
    key = {texture, src.x, src.y, src.w, src.h, d.w, d.h, flipX, flipY, seen.x - d.x, seen.y - d.y, seen.w, seen.h};
    return Placed::Kept;
}

SDL_Rect SdlStretchCache::Opaque(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst, bool flipX,
                                 bool flipY) const {
    Key key{};
    SDL_Rect seen{};
    if (Place(texture, src, dst, flipX, flipY, key, seen) != Placed::Kept) return {};
    // Looks without marking a use or a wish, so asking does not keep a picture alive. Until Draw
    // has made it, the answer is empty.
    const auto it = entries_.find(key);
    if (it == entries_.end()) return {};
    const SDL_Rect& o = it->second.opaque;
    return {seen.x + o.x, seen.y + o.y, o.w, o.h};
}

bool SdlStretchCache::Draw(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst, bool flipX, bool flipY,
                           const Hidden* hidden) {
    Key key{};
    SDL_Rect seen{};
    const Placed placed = Place(texture, src, dst, flipX, flipY, key, seen);
    // Nowhere counts as drawn, since nothing of it would show; LeftToSdl returns false so that the
    // caller draws it.
    if (placed != Placed::Kept) return placed == Placed::Nowhere;
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        // Kept only once the last frame drew it too: what changes every frame
        // (or is drawn once, as a screenshot) costs no memory.
        auto [want, first] = wanted_.try_emplace(key, frame_);
        // First drawn in frame 5, a picture is marked and refused; drawn in 6, it is made. A
        // second draw within frame 5 does not count, as 5 + 1 is not 5.
        const bool again = !first && want->second + 1 == frame_;
        want->second = frame_;
        if (!again) return false;
        // Gone before the budget check and Make, so after a refusal the picture must again be
        // wanted in two successive frames before the next try.
        wanted_.erase(want);
        int width = 0, height = 0;
        SDL_GetRendererOutputSize(renderer_, &width, &height);
        const size_t pixels = static_cast<size_t>(seen.w) * static_cast<size_t>(seen.h);
        // The budget is counted in pixels of the current output. When it is full the caller draws
        // through SDL, and nothing is thrown out to make room.
        if (pixels_ + pixels > static_cast<size_t>(kBudgetScreens) * static_cast<size_t>(width) * height) return false;
        SDL_Rect opaque{};
        SDL_Texture* made = Make(key, opaque);
        if (!made) return false;
        pixels_ += pixels;
        it = entries_.emplace(key, Entry{made, frame_, opaque}).first;
    }
    it->second.used = frame_;
    // Blended in as the texture is set to be.
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    Uint8 r = 255, g = 255, b = 255, a = 255;
    // Tint, alpha and blend are read at each draw and are not part of the key, so a fading sprite
    // goes on using one kept picture. The caller must have set them on the source texture
    // beforehand.
    SDL_GetTextureBlendMode(texture, &blend);
    SDL_GetTextureColorMod(texture, &r, &g, &b);
    SDL_GetTextureAlphaMod(texture, &a);
    SDL_Texture* kept = it->second.texture;
    SDL_SetTextureBlendMode(kept, blend);
    SDL_SetTextureColorMod(kept, r, g, b);
    SDL_SetTextureAlphaMod(kept, a);
    SDL_Rect cut{};
    if (hidden)
        for (const SDL_Rect& h : hidden->rects) {
            SDL_Rect overlap{};
            // One cut is made, for the largest overlap. Other hidden parts are still drawn, which
            // costs time but changes nothing once they are overwritten.
            if (SDL_IntersectRect(&seen, &h, &overlap) && overlap.w * overlap.h > cut.w * cut.h) cut = overlap;
        }
    if (cut.w <= 0 || cut.h <= 0) {
        SDL_RenderCopy(renderer_, kept, nullptr, &seen);
        return true;
    }
    // Around the hidden part: the bands above and below it, and beside it.
    const int right = seen.x + seen.w, bottom = seen.y + seen.h;
    const int cutRight = cut.x + cut.w, cutBottom = cut.y + cut.h;
    // With 100 by 50 seen and a cut of 30 by 20 at (20, 10), the bands are 100 by 10, 100 by 20,
    // 20 by 20 and 50 by 20. They do not overlap, which matters because a blend applied twice
    // would show.
    const SDL_Rect bands[4] = {{seen.x, seen.y, seen.w, cut.y - seen.y},
                               {seen.x, cutBottom, seen.w, bottom - cutBottom},
                               {seen.x, cut.y, cut.x - seen.x, cut.h},
                               {cutRight, cut.y, right - cutRight, cut.h}};
    for (const SDL_Rect& band : bands) {
        // A cut that touches an edge of the picture leaves no band on that side.
        if (band.w <= 0 || band.h <= 0) continue;
        const SDL_Rect from{band.x - seen.x, band.y - seen.y, band.w, band.h};
        SDL_RenderCopy(renderer_, kept, &from, &band);
    }
    return true;
}

namespace {

// The largest rectangle of whole-alpha pixels through the middle column,
// found row band by row band (pictures are blobs: this finds their heart).
SDL_Rect OpaqueRect(const std::vector<uint32_t>& pixels, int w, int h) {
    std::vector<int> left(static_cast<size_t>(h), 0), right(static_cast<size_t>(h), 0);
    auto opaque = [&](int x, int y) { return (pixels[static_cast<size_t>(y) * w + x] >> 24) == 255u; };
    for (int y = 0; y < h; ++y) {
        int l = w / 2, r = w / 2;
        // A row whose middle pixel is not opaque keeps the empty span 0 to 0, which ends any
        // rectangle that reaches it.
        if (!opaque(l, y)) continue;
        while (l > 0 && opaque(l - 1, y)) --l;
        while (r < w && opaque(r, y)) ++r;
        left[static_cast<size_t>(y)] = l;
        right[static_cast<size_t>(y)] = r;
    }
    SDL_Rect best{};
    long bestArea = 0;
    // From each top row the span narrows as rows are added. Spans 1 to 7, 2 to 6 and 3 to 5 give
    // areas 6, 8 and 6, so the first two rows win with 4 by 2. If the middle column has no opaque
    // pixel the result stays empty.
    for (int top = 0; top < h; ++top) {
        int l = left[static_cast<size_t>(top)], r = right[static_cast<size_t>(top)];
        for (int y = top; y < h && r > l; ++y) {
            l = std::max(l, left[static_cast<size_t>(y)]);
            r = std::min(r, right[static_cast<size_t>(y)]);
            const long area = static_cast<long>(r - l) * (y - top + 1);
            if (r > l && area > bestArea) {
                bestArea = area;
                best = {l, top, r - l, y - top + 1};
            }
        }
    }
    return best;
}

} // namespace

SDL_Texture* SdlStretchCache::Make(const Key& key, SDL_Rect& opaque) {
    SDL_Texture* made =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, key.cw, key.ch);
    if (!made) return nullptr;
    // The target, the clip and the source texture's settings are borrowed below and handed back on
    // success and failure alike; Draw reads those settings right after this returns.
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    const bool clipped = SDL_RenderIsClipEnabled(renderer_);
    SDL_Rect clip{};
    SDL_RenderGetClipRect(renderer_, &clip);
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_GetTextureBlendMode(key.texture, &blend);
    SDL_GetTextureColorMod(key.texture, &r, &g, &b);
    SDL_GetTextureAlphaMod(key.texture, &a);

    // The picture stretched as it is (SDL's own first step), the part kept
    // taken from where it lies before mirroring.
    bool ok = SDL_SetRenderTarget(renderer_, made) == 0;
    // Without blending or tint the copy carries the picture's own colours and alpha, so they are
    // applied once, when the kept texture is drawn. It also overwrites what the new texture held.
    SDL_SetTextureBlendMode(key.texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(key.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(key.texture, 255);
    // For a picture 40 wide whose mirrored part from 10 to 40 is seen, the same pixels lie at 0 to
    // 30 before mirroring, so ux is 40 - 10 - 30 = 0.
    const int ux = key.flipX ? key.w - key.cx - key.cw : key.cx;
    const int uy = key.flipY ? key.h - key.cy - key.ch : key.cy;
    const SDL_Rect s{key.sx, key.sy, key.sw, key.sh};
    // Stretched at full size and shifted, so the new texture cuts out the seen part. Stretching a
    // cut source instead could sample other pixels.
    const SDL_Rect d{-ux, -uy, key.w, key.h};
    ok = ok && SDL_RenderCopy(renderer_, key.texture, &s, &d) == 0;
    std::vector<uint32_t> pixels(static_cast<size_t>(key.cw) * static_cast<size_t>(key.ch));
    ok = ok && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), key.cw * 4) == 0;
    if (ok && (key.flipX || key.flipY)) {
        // Mirroring moves whole pixels: done here, it is exact.
        if (key.flipX)
            for (int y = 0; y < key.ch; ++y) {
                auto row = pixels.begin() + static_cast<std::ptrdiff_t>(y) * key.cw;
                std::reverse(row, row + key.cw);
            }
        // Rows swap from the outside in; with an odd height the middle row stays where it is.
        if (key.flipY)
            for (int y = 0; y < key.ch / 2; ++y)
                std::swap_ranges(pixels.begin() + static_cast<std::ptrdiff_t>(y) * key.cw,
                                 pixels.begin() + static_cast<std::ptrdiff_t>(y + 1) * key.cw,
                                 pixels.begin() + static_cast<std::ptrdiff_t>(key.ch - 1 - y) * key.cw);
        SDL_Texture* still =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, key.cw, key.ch);
        ok = still && SDL_UpdateTexture(still, nullptr, pixels.data(), key.cw * 4) == 0;
        // From here on made is the mirrored texture, or null if it could not be created; the check
        // near the end copes with both.
        SDL_DestroyTexture(made);
        made = still;
    }
    // Measured after mirroring, so the rectangle is in the kept picture's own pixels, as Opaque
    // expects.
    if (ok) opaque = OpaqueRect(pixels, key.cw, key.ch);
    // The target goes back first, because the clip set next applies to whichever target is
    // current.
    SDL_SetRenderTarget(renderer_, previous);
    SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
    SDL_SetTextureBlendMode(key.texture, blend);
    SDL_SetTextureColorMod(key.texture, r, g, b);
    SDL_SetTextureAlphaMod(key.texture, a);
    if (!ok && made) {
        SDL_DestroyTexture(made);
        made = nullptr;
    }
    return made;
}

} // namespace vellora::engine::sdl
