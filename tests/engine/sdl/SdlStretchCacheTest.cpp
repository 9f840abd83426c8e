// The kept stretched pictures must draw exactly what SDL's software renderer
// draws itself: every case is drawn both ways onto the same busy background
// and the two targets compared pixel for pixel, on the frame that makes the
// picture and on the next, which draws what was kept.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/RgbaImage.h"
#include "engine/sdl/SdlContext.h"
#include "engine/sdl/SdlOffscreenTarget.h"
#include "engine/sdl/SdlStretchCache.h"
#include "engine/sdl/SdlTextureCache.h"

using namespace vellora::engine;
using namespace vellora::engine::sdl;

namespace {

// Every test here draws to a target of this size. The background has the same size, so copying it
// without rectangles maps pixel to pixel.
constexpr int kW = 64, kH = 48;

// Colours and alphas all over the range, the same on every run.
RgbaImage Noise(int w, int h, uint32_t seed, bool opaque) {
    RgbaImage img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The sum wraps modulo 2^32, which is defined for unsigned values. These constants
            // make the lowest two bits count down by one each step, so four pixels made in a row
            // hold one clear, one opaque and two whose alpha is the top byte. Seed 7, for example,
            // goes through low bits 2, 1, 0, 3.
            seed = seed * 1664525u + 1013904223u;
            const uint8_t a = opaque            ? uint8_t{255}
                              : (seed & 3) == 0 ? uint8_t{0}
                              : (seed & 3) == 1 ? uint8_t{255}
                                                : static_cast<uint8_t>(seed >> 24);
            img.Set(x, y,
                    {static_cast<uint8_t>(seed >> 8), static_cast<uint8_t>(seed >> 16), static_cast<uint8_t>(seed), a});
        }
    return img;
}

class SdlStretchCacheTest : public ::testing::Test {
protected:
    // Runs once before the first SetUp, so the choice of drivers is in place before an SdlContext
    // is made.
    static void SetUpTestSuite() { SdlContext::PreferHeadlessDrivers(); }
    void SetUp() override {
        // The context comes before the target, and the textures and the cache need the target's
        // renderer. A failed ASSERT in here makes gtest skip the test body, but TearDown still
        // runs.
        context = std::make_unique<SdlContext>(false);
        target = std::make_unique<SdlOffscreenTarget>(kW, kH);
        ASSERT_TRUE(target->Valid());
        r = target->Renderer();
        picture = SdlTextureCache::CreateTexture(r, Noise(20, 14, 7, false));
        background = SdlTextureCache::CreateTexture(r, Noise(kW, kH, 99, true));
        ASSERT_TRUE(picture && background);
        SDL_SetTextureBlendMode(background, SDL_BLENDMODE_NONE);
        cache = std::make_unique<SdlStretchCache>(r);
    }
    void TearDown() override {
        // Goes backwards through SetUp: the cache and the raw textures were made on the target's
        // renderer, so they go while the target still exists, and the context goes last.
        cache.reset();
        SDL_DestroyTexture(picture);
        SDL_DestroyTexture(background);
        target.reset();
        context.reset();
    }

    // One uint32_t per pixel, row after row without padding, so two results compare as plain
    // vectors of 64 * 48 = 3072 values.
    std::vector<uint32_t> Pixels() {
        std::vector<uint32_t> out(kW * kH);
        SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, out.data(), kW * 4);
        return out;
    }
    void Background() {
        // A clip left from the last draw would keep the background off the rest of the target and
        // leave old pixels there. Callers must therefore set their own clip after this call, not
        // before.
        SDL_RenderSetClipRect(r, nullptr);
        SDL_RenderCopy(r, background, nullptr, nullptr);
    }

    std::unique_ptr<SdlContext> context;
    std::unique_ptr<SdlOffscreenTarget> target;
    // Borrowed from target. The two textures below are raw SDL handles that TearDown has to
    // destroy.
    SDL_Renderer* r = nullptr;
    SDL_Texture* picture = nullptr;
    SDL_Texture* background = nullptr;
    std::unique_ptr<SdlStretchCache> cache;
};

TEST_F(SdlStretchCacheTest, DrawsWhatSdlDrawsStretchedMirroredClippedAndTinted) {
    ASSERT_TRUE(SdlStretchCache::Applies(r));
    // Covers columns 3 to 13 and rows 2 to 10 of the 20 x 14 picture, so there are other pixels on
    // all sides and sampling beyond the part would change the result.
    const SDL_Rect src{3, 2, 11, 9}; // part of its texture, as in an atlas page
    struct Case {
        const char* name;
        SDL_FRect dst;
        bool flipX, flipY;
        SDL_BlendMode blend;
        SDL_Color mod;
        const SDL_Rect* clip;
        bool kept; // false: left to SDL
    };
    // A picture at 5, 5 of 30 x 30 reaches to 35: kCutting, from 10 to 30, cuts it on all four
    // sides, while kAround holds it whole.
    static const SDL_Rect kCutting{10, 10, 20, 20}, kAround{0, 0, 60, 40};
    const SDL_Color plain{255, 255, 255, 255}, tint{200, 120, 255, 130};
    const SDL_BlendMode blend = SDL_BLENDMODE_BLEND, add = SDL_BLENDMODE_ADD;
    // clang-format off
    const Case cases[] = {
        {"larger, past the top left",              {-7.6f, -3.3f, 40.7f, 27.2f},  false, false, blend, plain, nullptr,   true},
        {"larger, inside",                         {5.5f, 4.9f, 37.3f, 30.8f},    false, false, blend, plain, nullptr,   true},
        {"smaller, past the bottom right",         {58.2f, 43.7f, 8.4f, 6.9f},    false, false, blend, plain, nullptr,   true},
        {"same size, mirrored",                    {20.0f, 10.0f, 11.0f, 9.0f},   true,  false, blend, plain, nullptr,   true},
        {"larger, both mirrored, past the left",   {-12.3f, 6.1f, 50.0f, 35.5f},  true,  true,  blend, plain, nullptr,   true},
        {"upside down, tinted, half seen, added",  {30.7f, -20.2f, 29.9f, 44.4f}, false, true,  add,   tint,  nullptr,   true},
        {"tinted and see-through",                 {2.0f, 3.0f, 31.0f, 22.0f},    false, false, blend, tint,  nullptr,   true},
        {"inside, cut by a clip",                  {5.0f, 5.0f, 30.0f, 30.0f},    false, false, blend, plain, &kCutting, false},
        {"inside a clip around it",                {5.0f, 5.0f, 30.0f, 30.0f},    false, false, blend, plain, &kAround,  true},
        {"mirrored, past the edge, clipped",       {-9.0f, 2.0f, 44.0f, 33.0f},   true,  false, blend, tint,  &kCutting, true},
        {"past the edge, clipped",                 {-9.0f, 2.0f, 44.0f, 33.0f},   false, false, blend, plain, &kCutting, true},
        {"not stretched nor mirrored",             {4.0f, 4.0f, 11.0f, 9.0f},     false, false, blend, plain, nullptr,   false},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Draw has no parameters for blending or tint, so both are set on the texture, where the
        // SDL reference and the cache find the same values.
        SDL_SetTextureBlendMode(picture, c.blend);
        SDL_SetTextureColorMod(picture, c.mod.r, c.mod.g, c.mod.b);
        SDL_SetTextureAlphaMod(picture, c.mod.a);
        const int flip = (c.flipX ? SDL_FLIP_HORIZONTAL : 0) | (c.flipY ? SDL_FLIP_VERTICAL : 0);

        Background();
        SDL_RenderSetClipRect(r, c.clip);
        if (flip) {
            // The angle is 0, so the call only mirrors, and the centre is the middle of dst: 22,
            // 16.5 for a 44 x 33 picture.
            const SDL_FPoint centre{c.dst.w / 2, c.dst.h / 2};
            SDL_RenderCopyExF(r, picture, &src, &c.dst, 0.0, &centre, static_cast<SDL_RendererFlip>(flip));
        } else {
            SDL_RenderCopyF(r, picture, &src, &c.dst);
        }
        // Taken once per case, as the reference for both later frames.
        const std::vector<uint32_t> sdl = Pixels();

        for (int frame = 0; frame < 3; ++frame) {
            SCOPED_TRACE(frame == 0 ? "first drawn" : frame == 1 ? "drawn again: kept" : "drawn from what was kept");
            cache->BeginFrame();
            Background();
            SDL_RenderSetClipRect(r, c.clip);
            // Read after BeginFrame, which is where old pictures go out, so a change in size comes
            // from Draw alone.
            const size_t before = cache->Size();
            // The first time SDL draws it.
            ASSERT_EQ(cache->Draw(picture, src, c.dst, c.flipX, c.flipY), c.kept && frame > 0);
            if (!c.kept) break;
            // Draw has just returned false and nothing else draws the picture in this loop, so
            // there is no picture on the target to compare yet.
            if (frame == 0) continue;
            EXPECT_EQ(cache->Size(), frame == 1 ? before + 1 : before);
            const std::vector<uint32_t> ours = Pixels();
            size_t different = 0;
            // Counting keeps a failure down to one number instead of two lists of 3072 values.
            for (size_t i = 0; i < ours.size(); ++i) different += ours[i] != sdl[i];
            EXPECT_EQ(different, 0u);
            // The picture's own settings are left as they were.
            SDL_BlendMode blend{};
            SDL_GetTextureBlendMode(picture, &blend);
            EXPECT_EQ(blend, c.blend);
        }
    }
    // What no frame draws is let go.
    EXPECT_GT(cache->Size(), 0u);
    // What is held here was last drawn by the case before the last, and one BeginFrame has passed
    // since. A picture thus outlives the BeginFrame that follows its last draw.
    EXPECT_GT(cache->Pixels(), 0u);
    // The first call ends the frame already open, the second ends one in which nothing was drawn
    // at all.
    cache->BeginFrame();
    cache->BeginFrame();
    EXPECT_EQ(cache->Size(), 0u);
    EXPECT_EQ(cache->Pixels(), 0u);
}

TEST_F(SdlStretchCacheTest, WhatLiesOffTheTargetDrawsNothingAndTheBudgetHolds) {
    const SDL_Rect src{0, 0, 20, 14};
    SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_BLEND);
    Background();
    const std::vector<uint32_t> before = Pixels();
    // The picture spans x from -50 to -10, wholly left of the target. Draw returns true even on
    // first sight, since nothing is left for SDL to do, and no entry is made.
    EXPECT_TRUE(cache->Draw(picture, src, {-50.0f, 10.0f, 40.0f, 20.0f}, true, false));
    EXPECT_EQ(Pixels(), before);
    EXPECT_EQ(cache->Size(), 0u);
    // Whole-target pictures, one more than the budget holds, drawn two frames
    // in a row: the last is left to SDL.
    for (int frame = 0; frame < 2; ++frame) {
        cache->BeginFrame();
        // The height grows with i, so each pass asks for a different picture and none can reuse
        // another's entry. In the second frame the pass with i equal to kBudgetScreens finds the
        // budget used up.
        for (int i = 0; i <= SdlStretchCache::kBudgetScreens; ++i) {
            const bool kept = cache->Draw(picture, src, {0.0f, 0.0f, kW + 0.0f, kH + 0.0f + i}, false, false);
            EXPECT_EQ(kept, frame == 1 && i < SdlStretchCache::kBudgetScreens) << i;
        }
    }
    // Only what lands on the target counts: a picture 64 x 50 still takes 64 * 48 = 3072 pixels,
    // the two rows below the edge being left out.
    EXPECT_EQ(cache->Pixels(), static_cast<size_t>(SdlStretchCache::kBudgetScreens) * kW * kH);
}

TEST_F(SdlStretchCacheTest, WhatALaterOpaquePictureCoversIsLeftOutUnseen) {
    SDL_Texture* solid = SdlTextureCache::CreateTexture(r, Noise(12, 10, 5, true));
    ASSERT_NE(solid, nullptr);
    const SDL_Rect under{0, 0, 20, 14}, over{0, 0, 12, 10};
    const SDL_FRect below{-6.5f, 3.2f, 70.0f, 40.0f}, above{9.3f, 8.8f, 30.0f, 25.0f};
    SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureBlendMode(solid, SDL_BLENDMODE_BLEND);
    // Only the colour is scaled. Alpha stays 255, so blending gives the source alone and nothing
    // beneath shows.
    SDL_SetTextureColorMod(solid, 180, 255, 90); // tinted, still overwriting
    // Nothing is known of a picture not kept yet.
    EXPECT_EQ(cache->Opaque(solid, over, above, true, false).w, 0);
    // Draws the lower picture first and the opaque one over it. Only the lower one is given the
    // hidden areas, as it is the one that can be covered.
    auto frame = [&](const SdlStretchCache::Hidden* hidden, bool kept) {
        cache->BeginFrame();
        Background();
        EXPECT_EQ(cache->Draw(picture, under, below, false, false, hidden), kept);
        EXPECT_EQ(cache->Draw(solid, over, above, true, false), kept);
        return Pixels();
    };
    frame(nullptr, false); // SDL draws them
    // Drawn with nothing left out, as the reference for the last check.
    const std::vector<uint32_t> whole = frame(nullptr, true);
    // Opaque through and through: all of it, where it lands.
    const SDL_Rect cover = cache->Opaque(solid, over, above, true, false);
    // Fractions are dropped, not rounded: 9.3 becomes 9 and 8.8 becomes 8. The area ends at 39,
    // 33, inside the target, so its full size is reported.
    EXPECT_EQ(cover.x, 9);
    EXPECT_EQ(cover.y, 8);
    EXPECT_EQ(cover.w, 30);
    EXPECT_EQ(cover.h, 25);
    // A see-through picture covers less than it draws, if anything.
    const SDL_Rect thin = cache->Opaque(picture, under, below, false, false);
    // 64 * 40 bounds the part of the lower picture that is on the target: it ends at x 63.5 and is
    // 40 rows high.
    EXPECT_LT(thin.w * thin.h, 64 * 40);
    // Of those given, the one that takes the most is left out.
    const SdlStretchCache::Hidden hidden{{{0, 0, 4, 4}, cover, {20, 30, 10, 10}}};
    // The cover takes 30 * 25 = 750 pixels, far more than the others. Leaving out one of those
    // instead could show: the last reaches down to row 39, while the opaque picture repaints
    // nothing below row 32.
    EXPECT_EQ(frame(&hidden, true), whole);
    SDL_DestroyTexture(solid);
}

} // namespace
