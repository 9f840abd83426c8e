/*
 * Draws sprites, labels and screenshots into a small offscreen target and checks single pixels of
 * the result. Each test starts from a cleared 108 x 192 picture; sprites come from the texture
 * cache or from tiny colour grids uploaded to it, and the drawer puts them on the target's
 * renderer. The later tests look at the caches themselves: how pictures share an atlas page, how
 * label textures keep to a budget, and how PNG files on disk replace drawn pictures. Context,
 * renderer and textures depend on each other, so the order of creation and release matters.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include <sys/stat.h>

#include "engine/sdl/SdlContext.h"
#include "engine/sdl/SdlOffscreenTarget.h"
#include "engine/sdl/SdlScreenshot.h"
#include "engine/sdl/SdlSpriteDrawer.h"
#include "engine/sdl/SdlTextRenderer.h"
#include "engine/sdl/SdlTextureCache.h"
#include "support/PixelMatch.h"

using namespace vellora::engine;
using namespace vellora::engine::sdl;
using vellora::test::Near;
using Drawer = SdlSpriteDrawer;

namespace {

// Dark blue and not black, so an untouched pixel differs from the black cells of the checker.
constexpr Rgba8 kBackground{0, 0, 64, 255};
constexpr Rgba8 kWhite{255, 255, 255, 255};
constexpr Rgba8 kRed{255, 0, 0, 255};
constexpr Rgba8 kGreen{0, 255, 0, 255};
constexpr Rgba8 kBlue{0, 0, 255, 255};
constexpr Rgba8 kMagenta{255, 0, 255, 255};
constexpr Rgba8 kBlack{0, 0, 0, 255};

class SdlOffscreen : public ::testing::Test {
protected:
    // Runs once, before the first SetUp() creates a context, since SDL reads the driver choice at
    // initialisation.
    static void SetUpTestSuite() { SdlContext::PreferHeadlessDrivers(); }

    void SetUp() override {
        // SDL has to be up before the target can make a renderer, and the cache and the drawer
        // both work on that renderer.
        context = std::make_unique<SdlContext>(false);
        target = std::make_unique<SdlOffscreenTarget>(108, 192);
        ASSERT_TRUE(target->Valid());
        cache = std::make_unique<SdlTextureCache>(target->Renderer());
        drawer = std::make_unique<Drawer>(target->Renderer());
        SDL_SetRenderDrawColor(target->Renderer(), kBackground.r, kBackground.g, kBackground.b, 255);
        SDL_RenderClear(target->Renderer());
    }
    void TearDown() override {
        // The reverse of creation: textures go while their renderer still exists, and the renderer
        // goes before SDL shuts down.
        cache.reset();
        target.reset();
        context.reset();
    }

    Rgba8 At(int x, int y) { return target->PixelAt(x, y); }

    // A picture of one colour per pixel of a small grid.
    const SdlSprite* Grid(const char* key, int w, int h, std::initializer_list<Rgba8> colours,
                          SpriteArt::Border border = {}) {
        // Colours are taken row by row from the top. There must be at least w * h of them, as the
        // iterator is not checked against the end.
        RgbaImage img(w, h);
        auto it = colours.begin();
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) img.Set(x, y, *it++);
        const SdlSprite* s = cache->Upload(key, img, border);
        SDL_SetTextureScaleMode(s->texture, SDL_ScaleModeNearest); // exact colours at the test points
        return s;
    }

    // Shares its name with the pixel reader above: two arguments read a pixel, four give a box to
    // draw in. The other parameters keep their defaults.
    Drawer::Params At(float x, float y, float w, float h) {
        Drawer::Params p;
        p.x = x, p.y = y, p.width = w, p.height = h;
        return p;
    }

    std::unique_ptr<SdlContext> context;
    std::unique_ptr<SdlOffscreenTarget> target;
    std::unique_ptr<SdlTextureCache> cache;
    std::unique_ptr<Drawer> drawer;
};

} // namespace

TEST_F(SdlOffscreen, RectsSpritesTintsAndBlending) {
    drawer->FillRect(2, 2, 20, 20, kRed);
    const SdlSprite* missing = cache->Get("MissingSprite");
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(cache->Get("MissingSprite"), missing);
    drawer->Draw(*missing, At(30, 2, 32, 32)); // 64 px checker at half size: 4 px cells
    const SdlSprite* white = Grid("white", 1, 1, {kWhite});
    auto tinted = At(70, 2, 10, 10);
    tinted.color = {255, 128, 0, 255};
    drawer->Draw(*white, tinted);
    auto half = At(84, 2, 10, 10);
    half.color = {255, 255, 255, 128};
    drawer->Draw(*white, half);
    auto light = At(2, 2, 10, 10); // over the red square
    light.color = {0, 128, 0, 255};
    light.blend = Drawer::Blend::Additive;
    drawer->Draw(*white, light);
    // Applies to the draws that follow, hence the reset to white afterwards.
    drawer->SetColorMultiply({128, 128, 128, 255});
    drawer->Draw(*white, At(70, 20, 10, 10));
    drawer->SetColorMultiply(kWhite);

    EXPECT_TRUE(Near(At(0, 0), kBackground));
    EXPECT_TRUE(Near(At(15, 15), kRed));
    // Additive: red (255, 0, 0) plus (0, 128, 0) gives (255, 128, 0). The point (15, 15) above
    // lies in the red square but outside this one.
    EXPECT_TRUE(Near(At(5, 5), {255, 128, 0, 255}));
    // The cells start at x 30 and y 2 and are 4 px wide: x 31 is in the first column and 35 in the
    // second, y 3 in the first row and 7 in the second. One step along either axis swaps the
    // colour, two steps bring it back.
    EXPECT_TRUE(Near(At(31, 3), kMagenta));
    EXPECT_TRUE(Near(At(35, 3), kBlack));
    EXPECT_TRUE(Near(At(35, 7), kMagenta));
    EXPECT_TRUE(Near(At(75, 5), {255, 128, 0, 255}));
    // Alpha 128 is about one half: red and green come to 128, and blue to 128 plus half of the
    // background's 64, so 160.
    EXPECT_TRUE(Near(At(88, 5), {128, 128, 160, 255}));
    EXPECT_TRUE(Near(At(75, 25), {128, 128, 128, 255}));
}

TEST_F(SdlOffscreen, SlicedFilledFlippedAndRotated) {
    // 3 x 3: corners red, edges green, middle blue; one-pixel margins.
    const SdlSprite* nine =
        Grid("nine", 3, 3, {kRed, kGreen, kRed, kGreen, kBlue, kGreen, kRed, kGreen, kRed}, {1, 1, 1, 1});
    auto sliced = At(4, 4, 40, 30);
    sliced.mode = Drawer::Mode::Sliced;
    // The sprite covers x 4 to 43 and y 4 to 33, so its corners take 5 px each way. With margins
    // left at 1 px, the point (6, 6) would fall in the blue middle.
    sliced.borderScale = 5; // margins of 5 px
    drawer->Draw(*nine, sliced);
    EXPECT_TRUE(Near(At(6, 6), kRed));
    EXPECT_TRUE(Near(At(24, 6), kGreen));
    EXPECT_TRUE(Near(At(6, 19), kGreen));
    EXPECT_TRUE(Near(At(24, 19), kBlue));
    EXPECT_TRUE(Near(At(42, 32), kRed));
    EXPECT_TRUE(Near(At(45, 19), kBackground));

    const SdlSprite* white = Grid("white", 1, 1, {kWhite});
    auto h = At(50, 4, 40, 10);
    h.mode = Drawer::Mode::Filled;
    // Half of 40 px fills x 50 to 69, so 60 is white and 80 is untouched.
    h.fillAmount = 0.5f;
    drawer->Draw(*white, h);
    EXPECT_TRUE(Near(At(60, 9), kWhite));
    EXPECT_TRUE(Near(At(80, 9), kBackground));
    auto v = At(50, 20, 10, 40);
    v.mode = Drawer::Mode::Filled;
    v.fill = Drawer::FillMethod::Vertical;
    // A quarter of 40 px is the lowest 10, y 50 to 59.
    v.fillAmount = 0.25f;
    drawer->Draw(*white, v);
    EXPECT_TRUE(Near(At(55, 55), kWhite)); // grows from the bottom
    EXPECT_TRUE(Near(At(55, 30), kBackground));
    auto r = At(64, 20, 40, 40);
    r.mode = Drawer::Mode::Filled;
    r.fill = Drawer::FillMethod::Radial;
    // 0.375 of a turn is 135 degrees, measured about the centre (84, 40). The point (94, 26) lies
    // less than 45 degrees past the top, while (86, 56) is beyond 170 and stays empty.
    r.fillAmount = 0.375f; // 12 o'clock clockwise to half past four
    drawer->Draw(*white, r);
    EXPECT_TRUE(Near(At(94, 26), kWhite));      // upper right
    EXPECT_TRUE(Near(At(94, 50), kWhite));      // lower right
    EXPECT_TRUE(Near(At(74, 26), kBackground)); // upper left
    EXPECT_TRUE(Near(At(74, 50), kBackground)); // lower left
    EXPECT_TRUE(Near(At(86, 56), kBackground)); // just past the end of the sweep

    // Red | green, 20 x 10.
    const SdlSprite* pair = Grid("pair", 2, 1, {kRed, kGreen});
    auto flipped = At(4, 70, 20, 10);
    // The halves meet at x 14; unflipped, red would be on the left.
    flipped.flipX = true;
    drawer->Draw(*pair, flipped);
    EXPECT_TRUE(Near(At(8, 75), kGreen));
    EXPECT_TRUE(Near(At(20, 75), kRed));
    // Covers x 84 to 104. The sprite's left edge stays at x 104, so its red half is the one next
    // to it.
    auto negative = At(104, 58, -20, 10); // mirrored about x = 104, like a negative scale
    drawer->Draw(*pair, negative);
    EXPECT_TRUE(Near(At(88, 63), kGreen));
    EXPECT_TRUE(Near(At(100, 63), kRed));
    auto turned = At(40, 80, 20, 10); // a quarter turn about its centre: red goes on top
    // The centre is (50, 85), so the turned box covers x 45 to 55 and y 75 to 95. The point (42,
    // 85) was inside the box before the turn and must now be empty.
    turned.angle = 90;
    drawer->Draw(*pair, turned);
    EXPECT_TRUE(Near(At(50, 78), kRed));
    EXPECT_TRUE(Near(At(50, 92), kGreen));
    EXPECT_TRUE(Near(At(42, 85), kBackground));
    auto corner = At(70, 80, 20, 10); // about its top-left corner: hangs down-left of it
    corner.angle = 90;
    // The pivot is now (70, 80), and the box swings to x 60 to 70 and y 80 to 100. The point (75,
    // 84) belongs to the unturned box.
    corner.pivotX = 0;
    corner.pivotY = 0;
    drawer->Draw(*pair, corner);
    EXPECT_TRUE(Near(At(65, 84), kRed));
    EXPECT_TRUE(Near(At(65, 96), kGreen));
    EXPECT_TRUE(Near(At(75, 84), kBackground));
}

TEST_F(SdlOffscreen, LabelsDrawTheirRunsInTheirColours) {
    // A local, so its textures are released when the test body ends, before TearDown() destroys
    // the renderer.
    SdlTextRenderer text(target->Renderer());
    ASSERT_TRUE(text.HasFont());
    RichText::Style base;
    base.size = 24;
    TextLayout::Options centred;
    centred.hAlign = TextLayout::HAlign::Center;
    centred.vAlign = TextLayout::VAlign::Middle;
    const auto layout =
        text.DrawText("<color=red>MM</color> <color=#00FF00>MM</color>", base, 4, 110, 100, 40, centred);
    // Red run, the space between, green run.
    ASSERT_EQ(layout->segments.size(), 3u);
    int red = 0, green = 0, outside = 0;
    for (int y = 0; y < 192; ++y) {
        for (int x = 0; x < 108; ++x) {
            const Rgba8 c = At(x, y);
            const bool inBox = x >= 4 && x < 104 && y >= 110 && y < 150;
            // inBox adds 0 or 1. The thresholds take clearly red or green pixels and pass over the
            // blended ones at the edges of the letters.
            if (c.r > 200 && c.g < 60) red += inBox;
            if (c.g > 200 && c.r < 60) green += inBox;
            // Compared exactly, so even a faint edge pixel outside the box counts as a spill.
            if (!inBox && !(c == kBackground)) ++outside;
        }
    }
    EXPECT_GT(red, 40);
    EXPECT_GT(green, 40);
    EXPECT_EQ(outside, 0);
    const size_t textures = text.CachedTextures();
    text.DrawText("<color=red>MM</color> <color=#00FF00>MM</color>", base, 4, 110, 100, 40, centred);
    EXPECT_EQ(text.CachedTextures(), textures); // drawn again from the cache
    // The same text in another colour reuses the texture: colour is a tint.
    text.DrawText("<color=blue>MM</color>", base, 4, 150, 100, 40, centred);
    EXPECT_EQ(text.CachedTextures(), textures);
}

// Rows of large pictures with small ones among them: the small ones get rows
// of their own height, so all fit one atlas page, and no two overlap.
TEST_F(SdlOffscreen, PicturesOfMixedSizesShareOnePage) {
    std::vector<const SdlSprite*> sprites;
    for (int row = 0; row < 6; ++row) {
        sprites.push_back(cache->Get("house_" + std::to_string(row), SpriteArt::Style::Building));
        // row * 12 + i never repeats (0 to 71), so each call makes a new picture instead of
        // finding a cached one. With the building first, a row adds 13 sprites: index 0 is a
        // building and 1 a star.
        for (int i = 0; i < 12; ++i)
            sprites.push_back(cache->Get("star_" + std::to_string(row * 12 + i), SpriteArt::Style::Star));
    }
    ASSERT_EQ(sprites[0]->height, 192);
    ASSERT_EQ(sprites[1]->height, 64);
    EXPECT_EQ(cache->PageCount(), 1u);
    for (size_t a = 0; a < sprites.size(); ++a) {
        ASSERT_TRUE(sprites[a]->packed);
        const SdlSprite& p = *sprites[a];
        // At least 1, because each picture has a rim of one pixel around it that must lie on the
        // page too; the + 1 below is the rim on the far side.
        EXPECT_GE(p.x, 1);
        EXPECT_LE(p.x + p.width + 1, SdlTextureCache::kPageSize);
        EXPECT_LE(p.y + p.height + 1, SdlTextureCache::kPageSize);
        for (size_t b = a + 1; b < sprites.size(); ++b) {
            const SdlSprite& q = *sprites[b];
            // Both rims count: a picture at x 1 that is 64 wide ends with its rim at 66, so a
            // neighbour to its right may start at 67 at the earliest. Being clear on one axis is
            // enough, and so is being on another page.
            const bool apart = p.texture != q.texture || p.x + p.width + 1 <= q.x - 1 || q.x + q.width + 1 <= p.x - 1 ||
                               p.y + p.height + 1 <= q.y - 1 || q.y + q.height + 1 <= p.y - 1;
            EXPECT_TRUE(apart) << a << " and " << b << " overlap, rims included";
        }
    }
}

// Labels that change every frame (the loading percentage in large type)
// must not pile up textures; one frame's own labels are never dropped in it.
TEST_F(SdlOffscreen, LabelTexturesStayWithinTheirBudget) {
    SdlTextRenderer text(target->Renderer());
    ASSERT_TRUE(text.HasFont());
    RichText::Style big;
    big.size = 200;
    const TextLayout::Options options;
    const auto draw = [&](const std::string& s) { text.DrawText(s, big, 0, 0, 2000, 400, options); };
    for (int i = 0; i < 60; ++i) {
        // Marks the labels of the frame before as free to drop; without it the whole loop would
        // count as one frame and the cache could not shrink.
        text.BeginFrame();
        draw(std::to_string(i) + " %");
        EXPECT_LE(text.CachedTextureBytes(), SdlTextRenderer::kTextureBudgetBytes) << "frame " << i;
    }
    EXPECT_GT(text.CachedTextures(), 1u); // still a cache

    text.BeginFrame();
    for (int i = 0; i < 40; ++i) draw("label " + std::to_string(i));
    const size_t inFrame = text.CachedTextures();
    // Proves that the 40 labels really exceed the budget. Otherwise neither the redraw below nor
    // the shrinking in the next frame would show anything.
    EXPECT_GT(text.CachedTextureBytes(), SdlTextRenderer::kTextureBudgetBytes);
    for (int i = 0; i < 40; ++i) draw("label " + std::to_string(i));
    EXPECT_EQ(text.CachedTextures(), inFrame); // drawn again, none made anew

    text.BeginFrame();
    draw("next");
    EXPECT_LE(text.CachedTextureBytes(), SdlTextRenderer::kTextureBudgetBytes);
}

TEST_F(SdlOffscreen, ScreenshotAndPictureOverrides) {
    // The process id keeps test runs at the same time out of each other's folder.
    const auto dir = std::filesystem::temp_directory_path() / ("vellora_offscreen_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir / "ui");
    // Paints the left half, 54 of 108 columns, so the saved picture has a known colour on either
    // side.
    drawer->FillRect(0, 0, 54, 192, kRed);
    const std::string shot = (dir / "shot.png").string();
    ASSERT_TRUE(SdlScreenshot::SavePng(target->Renderer(), shot));
    // A device that takes no bytes, or a FIFO nobody reads: a failure, never
    // an empty picture that passes for one.
    EXPECT_FALSE(SdlScreenshot::SavePng(target->Renderer(), "/dev/full"));
    const std::string fifo = (dir / "fifo.png").string();
    // Opening a FIFO for writing normally blocks until a reader comes, so this also shows that
    // SavePng returns instead of hanging.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_FALSE(SdlScreenshot::SavePng(target->Renderer(), fifo));
    SDL_Surface* loaded = IMG_Load(shot.c_str());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->w, 108);
    EXPECT_EQ(loaded->h, 192);
    // Brings the pixels to one known layout, whatever format the PNG was loaded in, so that they
    // can be compared as 0xAARRGGBB.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    ASSERT_NE(argb, nullptr);
    const auto* px = static_cast<const uint32_t*>(argb->pixels);
    // Both indices lie in the first row, where the pitch plays no part: column 10 is in the red
    // half, column 100 in the background, whose blue 64 is 0x40.
    EXPECT_EQ(px[10], 0xFFFF0000u);
    EXPECT_EQ(px[100], 0xFF000040u);
    SDL_FreeSurface(argb);

    // A 4 x 2 PNG named like a sprite replaces the drawn picture; a broken
    // file falls back to it.
    SDL_Surface* small = SDL_CreateRGBSurfaceWithFormat(0, 4, 2, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(small, nullptr, 0xFF00FF00u);
    // Saved in a subfolder, while the index below is given the parent folder: the picture is found
    // by its bare name.
    ASSERT_EQ(IMG_SavePNG(small, (dir / "ui" / "bananas_symbol.png").string().c_str()), 0);
    SDL_FreeSurface(small);
    SDL_FreeSurface(loaded);
    {
        std::FILE* f = std::fopen((dir / "cocos_symbol.png").string().c_str(), "wb");
        std::fputs("no png", f);
        std::fclose(f);
    }
    SdlTextureCache overridden(target->Renderer(), AssetIndex(dir, {".png"}));
    const SdlSprite* banana = overridden.Get("bananas_symbol");
    ASSERT_NE(banana, nullptr);
    EXPECT_EQ(banana->width, 4);
    EXPECT_EQ(banana->height, 2);
    const SdlSprite* cocos = overridden.Get("cocos_symbol");
    ASSERT_NE(cocos, nullptr);
    // The width of the drawn picture, so the broken file was passed over.
    EXPECT_EQ(cocos->width, 128);
    EXPECT_EQ(overridden.Get("shot")->width, 108); // any PNG by its name
    std::filesystem::remove_all(dir);
}

// A tiny PNG whose header claims 60000 x 60000 pixels, and a file past the
// size cap, are refused before decoding: the drawn picture stands in.
TEST_F(SdlOffscreen, OverridesTooLargeToDecodeAreRefused) {
    const auto dir = std::filesystem::temp_directory_path() / ("vellora_refused_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    // The length is passed because the literal contains zero bytes, where a plain C string would
    // end.
    std::string giant("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\xea\x60\0\0\xea\x60\x08\x06\0\0\0", 29);
    giant.resize(74, '\0');
    std::ofstream(dir / "bananas_symbol.png", std::ios::binary) << giant;
    std::ofstream(dir / "cocos_symbol.png", std::ios::binary) << giant.substr(0, 8);
    // Grows the file to one byte over the cap, the smallest size that has to be refused, without
    // writing the content out.
    std::filesystem::resize_file(dir / "cocos_symbol.png", AssetIndex::MaxFileBytes + 1);
    SdlTextureCache overridden(target->Renderer(), AssetIndex(dir, {".png"}));
    for (const char* name : {"bananas_symbol", "cocos_symbol"}) {
        const SdlSprite* sprite = overridden.Get(name);
        ASSERT_NE(sprite, nullptr) << name;
        // The drawn width again. A decoded header would have given 60000 for the first name.
        EXPECT_EQ(sprite->width, 128) << name;
    }
    std::filesystem::remove_all(dir);
}
