/*
 * Turns a sprite and its placement into SDL calls, either as quads that wait in a shared run or as
 * copies and geometry drawn at once. Draw first folds negative sizes into flips and applies the
 * colour multiply, then tries Batch, and otherwise flushes the run and picks whole, sliced or
 * filled drawing. Whole and sliced pictures go through Piece, which asks the stretch cache before
 * it calls SDL. Tint and blend travel as state set on the texture, so their order relative to
 * Flush matters. BeginFrame decides once a frame whether the stretch cache may act, and that also
 * rules out batching.
 */
#include "engine/sdl/SdlSpriteDrawer.h"

#include <SDL.h>

#include "engine/sdl/SdlStretchCache.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace vellora::engine::sdl {
namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.0f;

SDL_BlendMode ToSdl(SdlSpriteDrawer::Blend b) {
    return b == SdlSpriteDrawer::Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

// From a point of the unflipped, unrotated rectangle to the target.
struct Transform {
    float x, y, w, h, px, py, cos, sin;
    bool flipX, flipY;

    explicit Transform(const SdlSpriteDrawer::Params& p)
        : x(p.x), y(p.y), w(p.width), h(p.height), px(p.x + p.pivotX * p.width), py(p.y + p.pivotY * p.height),
          cos(std::cos(p.angle * kDegToRad)), sin(std::sin(p.angle * kDegToRad)), flipX(p.flipX), flipY(p.flipY) {}

    SDL_FPoint operator()(float lx, float ly) const {
        // The mirror comes before the turn, and it is taken within the rectangle: with x 10 and w
        // 40, a point at 20 goes to 40.
        if (flipX) lx = x + w - (lx - x);
        if (flipY) ly = y + h - (ly - y);
        // Since y grows downwards, a positive angle turns clockwise: at 90 degrees a point one
        // pixel right of the pivot lands one pixel below it.
        const float dx = lx - px, dy = ly - py;
        return {px + dx * cos - dy * sin, py + dx * sin + dy * cos};
    }
};

} // namespace

SdlSpriteDrawer::SdlSpriteDrawer(SDL_Renderer* renderer)
    : renderer_(renderer), stretch_(std::make_unique<SdlStretchCache>(renderer)) {}
SdlSpriteDrawer::~SdlSpriteDrawer() = default;

namespace {

// A negative size is a flip, as a negative scale is.
SdlSpriteDrawer::Params Unmirrored(const SdlSpriteDrawer::Params& given) {
    SdlSpriteDrawer::Params p = given;
    // The pivot stays at the same target point. With x 100, width -40 and pivotX 0.25 it lies at
    // 90; afterwards x is 60, width 40 and pivotX 0.75, which is 90 again. The flip is toggled
    // rather than set, so a negative width on a flipped sprite shows it unmirrored.
    if (p.width < 0.0f) {
        p.x += p.width;
        p.width = -p.width;
        p.pivotX = 1.0f - p.pivotX;
        p.flipX = !p.flipX;
    }
    if (p.height < 0.0f) {
        p.y += p.height;
        p.height = -p.height;
        p.pivotY = 1.0f - p.pivotY;
        p.flipY = !p.flipY;
    }
    return p;
}

} // namespace

SDL_Rect SdlSpriteDrawer::Opaque(const SdlSprite& sprite, const Params& given) const {
    if (!stretchApplies_ || !sprite.texture || !(given.width != 0.0f) || !(given.height != 0.0f)) return {};
    const Params p = Unmirrored(given);
    // Only a whole picture blended by alpha at full alpha covers what lies beneath.
    if (p.mode != Mode::Simple || p.angle != 0.0f || p.blend != Blend::Alpha ||
        Rgba8::Multiply(p.color, multiply_).a != 255)
        return {};
    const SDL_Rect s{sprite.x, sprite.y, sprite.width, sprite.height};
    // These are the source and rectangle that Draw hands on through Piece for a whole picture, so
    // the lookup meets the same key. If the two drift apart, nothing is found here.
    return stretch_->Opaque(sprite.texture, s, {p.x, p.y, p.width, p.height}, p.flipX, p.flipY);
}

void SdlSpriteDrawer::Draw(const SdlSprite& sprite, const Params& given) {
    if (!renderer_ || !sprite.texture || !(given.width != 0.0f) || !(given.height != 0.0f)) return;
    const Params p = Unmirrored(given);
    const Rgba8 color = Rgba8::Multiply(p.color, multiply_);
    // An alpha blend at alpha 0 changes nothing on the target, so it leaves before the waiting run
    // is broken.
    if (color.a == 0 && p.blend == Blend::Alpha) return;
    // Where the stretch cache works (software) it pays and batches do not.
    if (!stretchApplies_ && Batch(sprite, p, color)) return;
    // Waiting quads were asked for earlier and must land beneath this sprite. Flush also sets
    // blend, colour and alpha on its texture, which may be this very one, so it has to run before
    // the settings below.
    Flush();
    SDL_SetTextureBlendMode(sprite.texture, ToSdl(p.blend));
    if (p.mode == Mode::Filled) {
        Filled(sprite, p, color);
        return;
    }
    // The copies in Piece take their tint from the texture, and the stretch cache reads it back
    // from there too.
    SDL_SetTextureColorMod(sprite.texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(sprite.texture, color.a);
    // A sliced sprite without margins falls through and is drawn whole.
    if (p.mode == Mode::Sliced && sprite.border.Any()) {
        Sliced(sprite, p);
        return;
    }
    Piece(sprite, {0, 0, sprite.width, sprite.height}, p.x, p.y, p.width, p.height, p);
}

// One rectangle of the texture onto one rectangle of the unflipped sprite.
void SdlSpriteDrawer::Piece(const SdlSprite& sprite, Src src, float x, float y, float w, float h, const Params& p) {
    // Empty pieces are normal: a margin of 0 gives a column or row without size, and so do margins
    // that use up the rectangle.
    if (src.w <= 0 || src.h <= 0 || w <= 0.0f || h <= 0.0f) return;
    const SDL_Rect s{sprite.x + src.x, sprite.y + src.y, src.w, src.h};
    if (stretchApplies_ && p.angle == 0.0f) {
        // A mirrored piece changes sides as well as being mirrored itself. In a sprite at 100 that
        // is 60 wide, the left piece 10 wide moves from 100 to 150.
        const float mx = p.flipX ? p.x + p.width - (x - p.x) - w : x;
        const float my = p.flipY ? p.y + p.height - (y - p.y) - h : y;
        // True means the piece is dealt with, even if none of it is on the target; on false SDL
        // draws it below.
        if (stretch_->Draw(sprite.texture, s, {mx, my, w, h}, p.flipX, p.flipY, &hidden_)) return;
    }
    if (p.angle == 0.0f && !p.flipX && !p.flipY) {
        const SDL_FRect d{x, y, w, h};
        SDL_RenderCopyF(renderer_, sprite.texture, &s, &d);
        return;
    }
    if (p.flipX) x = p.x + p.width - (x - p.x) - w;
    if (p.flipY) y = p.y + p.height - (y - p.y) - h;
    const SDL_FRect d{x, y, w, h};
    // SDL turns each piece about a point given relative to that piece.
    const SDL_FPoint centre{p.x + p.pivotX * p.width - x, p.y + p.pivotY * p.height - y};
    const int flip = (p.flipX ? SDL_FLIP_HORIZONTAL : 0) | (p.flipY ? SDL_FLIP_VERTICAL : 0);
    SDL_RenderCopyExF(renderer_, sprite.texture, &s, &d, p.angle, &centre, static_cast<SDL_RendererFlip>(flip));
}

void SdlSpriteDrawer::Sliced(const SdlSprite& sprite, const Params& p) {
    const SpriteArt::Border& b = sprite.border;
    float l = b.left * p.borderScale, r = b.right * p.borderScale;
    float t = b.top * p.borderScale, bo = b.bottom * p.borderScale;
    // Margins too wide shrink by one factor, so their proportion holds: 20 and 20 in a width of 30
    // become 15 and 15, and the middle column vanishes.
    if (l + r > p.width && l + r > 0.0f) {
        const float f = p.width / (l + r);
        l *= f;
        r *= f;
    }
    if (t + bo > p.height && t + bo > 0.0f) {
        const float f = p.height / (t + bo);
        t *= f;
        bo *= f;
    }
    // The source cuts stay in texture pixels; borderScale and the shrinking above touch the target
    // side alone.
    const std::array<int, 3> sx{0, b.left, sprite.width - b.right};
    const std::array<int, 3> sw{b.left, sprite.width - b.left - b.right, b.right};
    const std::array<int, 3> sy{0, b.top, sprite.height - b.bottom};
    const std::array<int, 3> sh{b.top, sprite.height - b.top - b.bottom, b.bottom};
    // Unturned pieces meet on whole pixels: edges between pixels would be
    // blended twice and show as thin lines across the sprite.
    auto snap = [&](float v) { return p.angle == 0.0f ? std::round(v) : v; };
    // Neighbours share one rounded edge, so no gap or overlap can open between them. With x 10.4,
    // width 40 and margins of 5.3 the edges are 10, 16, 45 and 50, and the columns 6, 29 and 5
    // wide.
    const std::array<float, 4> ex{snap(p.x), snap(p.x + l), snap(p.x + p.width - r), snap(p.x + p.width)};
    const std::array<float, 4> ey{snap(p.y), snap(p.y + t), snap(p.y + p.height - bo), snap(p.y + p.height)};
    const std::array<float, 3> dx{ex[0], ex[1], ex[2]};
    const std::array<float, 3> dw{ex[1] - ex[0], ex[2] - ex[1], ex[3] - ex[2]};
    const std::array<float, 3> dy{ey[0], ey[1], ey[2]};
    const std::array<float, 3> dh{ey[1] - ey[0], ey[2] - ey[1], ey[3] - ey[2]};
    // The pieces are laid out as if unflipped; Piece mirrors their places and contents.
    for (size_t row = 0; row < 3; ++row)
        for (size_t col = 0; col < 3; ++col)
            Piece(sprite, {sx[col], sy[row], sw[col], sh[row]}, dx[col], dy[row], dw[col], dh[row], p);
}

void SdlSpriteDrawer::Filled(const SdlSprite& sprite, const Params& p, Rgba8 color) {
    // A NaN would pass through clamp and the test below, so it is turned into 0 and draws nothing.
    const float amount = std::isnan(p.fillAmount) ? 0.0f : std::clamp(p.fillAmount, 0.0f, 1.0f);
    if (amount <= 0.0f) return;
    // Geometry takes its colour from the vertices.
    SDL_SetTextureColorMod(sprite.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(sprite.texture, 255);
    const Transform tf(p);
    const SDL_Color vc{color.r, color.g, color.b, color.a};
    // A packed picture is a part of its atlas page.
    float pageW = 1.0f, pageH = 1.0f;
    if (sprite.packed) {
        int w = 1, h = 1;
        SDL_QueryTexture(sprite.texture, nullptr, nullptr, &w, &h);
        pageW = static_cast<float>(w);
        pageH = static_cast<float>(h);
    }
    // Place and texture coordinate come from the same u and v, so a partial fill crops the picture
    // instead of squeezing it. On a page 1024 wide, a picture at 256 that is 128 wide has its
    // middle at 320 / 1024 = 0.3125. Flips and rotation affect the place alone.
    auto vertex = [&](float u, float v) {
        const SDL_FPoint uv =
            sprite.packed ? SDL_FPoint{(sprite.x + u * sprite.width) / pageW, (sprite.y + v * sprite.height) / pageH}
                          : SDL_FPoint{u, v};
        return SDL_Vertex{tf(p.x + u * p.width, p.y + v * p.height), vc, uv};
    };

    if (p.fill != FillMethod::Radial) {
        // The shown part of the unit square, in texture coordinates.
        float u0 = 0, u1 = 1, v0 = 0, v1 = 1;
        // At an amount of 0.3 a horizontal fill shows u from 0 to 0.3, or 0.7 to 1 reversed. As v
        // grows downwards, a vertical fill from the bottom moves v0 to 0.7 instead.
        if (p.fill == FillMethod::Horizontal) {
            (p.fillReverse ? u0 : u1) = p.fillReverse ? 1.0f - amount : amount;
        } else {
            (p.fillReverse ? v1 : v0) = p.fillReverse ? amount : 1.0f - amount;
        }
        const std::array<SDL_Vertex, 4> quad{vertex(u0, v0), vertex(u1, v0), vertex(u1, v1), vertex(u0, v1)};
        static constexpr std::array<int, 6> kIndices{0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(renderer_, sprite.texture, quad.data(), 4, kIndices.data(), 6);
        return;
    }

    // A fan from the centre to the rectangle's edge, through the corners the
    // sweep passes.
    const float dir = p.fillReverse ? -1.0f : 1.0f;
    const float start = p.radialStart, sweep = 360.0f * amount;
    // Follows a ray from the centre to the edge of the unit square: 90 degrees gives (1, 0.5) and
    // 45 gives the corner (1, 0). Angles are thus those of the square, stretched with the sprite.
    // The larger of the two sides is at least about 0.7, so the division holds.
    auto edge = [&](float degrees) {
        const float a = degrees * kDegToRad;
        const float sx = std::sin(a), sy = -std::cos(a);
        const float t = 0.5f / std::max(std::fabs(sx), std::fabs(sy));
        return vertex(0.5f + sx * t, 0.5f + sy * t);
    };
    // Corners lie at 45, 135, 225 and 315 degrees from 12 o'clock; take those
    // the sweep passes, in the order it passes them.
    std::array<float, 4> corners{};
    int cornerCount = 0;
    for (float corner : {45.0f, 135.0f, 225.0f, 315.0f}) {
        // How far the sweep travels to reach the corner, wrapped to one turn: from a start of 300
        // clockwise, the corner at 45 is -255, which becomes 105.
        float along = dir > 0 ? corner - start : start - corner;
        along -= 360.0f * std::floor(along / 360.0f);
        // A corner exactly at the start or end is left out, as the fan has a vertex there already.
        if (!(along > 0.0f && along < sweep)) continue;
        int i = cornerCount++;
        // Insertion keeps the distances rising. From 300 clockwise they arrive as 105, 195, 285
        // and 15, and are stored as 15, 105, 195 and 285.
        for (; i > 0 && corners[static_cast<size_t>(i - 1)] > along; --i)
            corners[static_cast<size_t>(i)] = corners[static_cast<size_t>(i - 1)];
        corners[static_cast<size_t>(i)] = along;
    }
    // Room for the centre, the start, four corners and the end. Those 7 vertices make 5 triangles,
    // hence 15 indices.
    std::array<SDL_Vertex, 7> fan{};
    int n = 0;
    fan[n++] = vertex(0.5f, 0.5f);
    fan[n++] = edge(start);
    for (int i = 0; i < cornerCount; ++i) fan[n++] = edge(start + dir * corners[static_cast<size_t>(i)]);
    fan[n++] = edge(start + dir * sweep);
    std::array<int, 15> indices{};
    int k = 0;
    for (int i = 1; i + 1 < n; ++i) {
        indices[k++] = 0;
        indices[k++] = i;
        indices[k++] = i + 1;
    }
    SDL_RenderGeometry(renderer_, sprite.texture, fan.data(), n, indices.data(), k);
}

void SdlSpriteDrawer::SetStretchCache(bool on) {
    stretching_ = on;
    if (!on) stretch_->Clear();
    // Asked at once as well as in BeginFrame, so the switch takes effect within the current frame.
    stretchApplies_ = stretching_ && SdlStretchCache::Applies(renderer_);
}

size_t SdlSpriteDrawer::StretchedKept() const { return stretch_->Size(); }

void SdlSpriteDrawer::BeginFrame() {
    // Target, scale and viewport can change between frames, so the answer is renewed here.
    stretchApplies_ = stretching_ && SdlStretchCache::Applies(renderer_);
    // What was kept for another target (a screenshot of a scaled window) goes.
    if (stretchApplies_) stretch_->BeginFrame();
    else if (stretch_->Size() > 0) stretch_->Clear();
}

void SdlSpriteDrawer::ReleaseTextures() {
    // Waiting quads still point at a texture that is about to go, so they are drawn first. Kept
    // pictures are found by texture pointer, and a new texture at an old address would otherwise
    // match a stale one.
    Flush();
    stretch_->Clear();
}

void SdlSpriteDrawer::SetBatching(bool on) {
    Flush();
#if SDL_VERSION_ATLEAST(2, 0, 18)
    batching_ = on;
#else
    batching_ = false; // no geometry calls before SDL 2.0.18
    (void)on;
#endif
}

bool SdlSpriteDrawer::Batch(const SdlSprite& sprite, const Params& p, Rgba8 color) {
    // A refusal leaves the run as it was; Draw then flushes it and draws the sprite by itself.
    if (!batching_ || p.mode == Mode::Filled || (p.mode == Mode::Sliced && sprite.border.Any()) || p.angle != 0.0f ||
        p.flipX || p.flipY || sprite.width <= 0 || sprite.height <= 0)
        return false;
    // A run has one texture and one blend. The tint may differ from quad to quad, since it sits in
    // the vertices.
    if (batchTexture_ != sprite.texture || batchBlend_ != p.blend) Flush();
    batchTexture_ = sprite.texture;
    batchBlend_ = p.blend;
    int tw = sprite.width, th = sprite.height;
    if (sprite.packed) SDL_QueryTexture(sprite.texture, nullptr, nullptr, &tw, &th);
    // Atlas pages are powers of two a side, so these land on whole texels.
    const float u0 = static_cast<float>(sprite.x) / tw, v0 = static_cast<float>(sprite.y) / th;
    const float u1 = static_cast<float>(sprite.x + sprite.width) / tw;
    const float v1 = static_cast<float>(sprite.y + sprite.height) / th;
    const SDL_Color c{color.r, color.g, color.b, color.a};
    // Indices count from the quad's own first vertex: the second quad in a run starts at 4 and
    // adds 4, 5, 6, 4, 6, 7.
    const int first = static_cast<int>(batchVertices_.size());
    batchVertices_.push_back({{p.x, p.y}, c, {u0, v0}});
    batchVertices_.push_back({{p.x + p.width, p.y}, c, {u1, v0}});
    batchVertices_.push_back({{p.x + p.width, p.y + p.height}, c, {u1, v1}});
    batchVertices_.push_back({{p.x, p.y + p.height}, c, {u0, v1}});
    for (int k : {0, 1, 2, 0, 2, 3}) batchIndices_.push_back(first + k);
    return true;
}

void SdlSpriteDrawer::Flush() {
    if (!batchTexture_) return;
#if SDL_VERSION_ATLEAST(2, 0, 18)
    // Geometry takes its colour from the vertices.
    SDL_SetTextureColorMod(batchTexture_, 255, 255, 255);
    SDL_SetTextureAlphaMod(batchTexture_, 255);
    SDL_SetTextureBlendMode(batchTexture_, ToSdl(batchBlend_));
    SDL_RenderGeometry(renderer_, batchTexture_, batchVertices_.data(), static_cast<int>(batchVertices_.size()),
                       batchIndices_.data(), static_cast<int>(batchIndices_.size()));
#endif
    // A null texture marks the run as empty, which the test at the top relies on.
    batchTexture_ = nullptr;
    batchVertices_.clear();
    batchIndices_.clear();
}

void SdlSpriteDrawer::FillRect(float x, float y, float width, float height, Rgba8 color, Blend blend) {
    // Comes before the size check, so even an empty rectangle ends the run. Unlike in Draw, a
    // negative size is not a mirror here and draws nothing.
    Flush();
    if (!renderer_ || width <= 0.0f || height <= 0.0f) return;
    const Rgba8 c = Rgba8::Multiply(color, multiply_);
    SDL_SetRenderDrawBlendMode(renderer_, ToSdl(blend));
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    const SDL_FRect r{x, y, width, height};
    SDL_RenderFillRectF(renderer_, &r);
}

} // namespace vellora::engine::sdl
