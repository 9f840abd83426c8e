/*
 * Draws small scenes through the SDL backend into an offscreen picture and compares single pixels
 * with colours worked out by hand. The fixture supplies a camera and helpers for sprites and
 * canvas images; a test builds its objects, calls Draw and reads the result back with At. A later
 * change to an object shows up only after another Draw. The screenshot test takes the route
 * through the engine and a PNG file instead, and the window test leaves the fixture aside to drive
 * an Engine with its own backends and queued SDL events.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/platform/FakePlatform.h"
#include "engine/ui/Image.h"
#include "engine/render/Light2D.h"
#include "engine/platform/MemoryKeyValueStore.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/Text.h"
#include "engine/sdl/SdlBackends.h"
#include "engine/sdl/SdlContext.h"
#include "engine/sdl/SdlRenderBackend.h"
#include "engine/sdl/SdlWindowBackend.h"
#include "engine/sdl/SdlWindowTarget.h"
#include "support/EngineTest.h"
#include "support/PixelMatch.h"

using namespace vellora::engine;
using namespace vellora::engine::sdl;
using vellora::test::Near;

namespace {

constexpr Rgba8 kBackground{0, 0, 64, 255};
constexpr Rgba8 kMagenta{255, 0, 255, 255};
constexpr Rgba8 kBlack{0, 0, 0, 255};

// A tenth of the reference screen: 108 x 192 pixels, 100 pixels per world
// unit, world (0, 0) at pixel (54, 96); canvas units are ten pixels.
class RenderBackendTest : public vellora::test::EngineTest {
public:
    // Set in the constructor because gtest runs it before SetUp, so the size is in place when
    // EngineTest::SetUp starts.
    RenderBackendTest() {
        screenWidth = 108;
        screenHeight = 192;
    }
    // Runs once before the first test of the suite, ahead of the backend made in SetUp.
    static void SetUpTestSuite() { SdlContext::PreferHeadlessDrivers(); }

protected:
    void SetUp() override {
        EngineTest::SetUp();
        backend = SdlRenderBackend::Offscreen(108, 192);
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use backend
        // without checking it.
        ASSERT_NE(backend, nullptr);
        GameObject* cam = Create("Camera");
        cam->transform()->SetPosition({0, 0, -20});
        auto* c = cam->AddComponent<Camera>();
        // Half the view height in world units: 192 pixels at 100 per unit are 1.92 units, and half
        // of that is 0.96.
        c->orthographicSize = 0.96f;
        c->backgroundColor = Color::FromBytes(kBackground.r, kBackground.g, kBackground.b);
    }
    void TearDown() override {
        // The backend goes first, while the engine it drew from still stands.
        backend.reset();
        EngineTest::TearDown();
    }
    // The 64 x 64 checker of 8-pixel cells, magenta in its top left cell.
    SpriteRenderer* Checker(const char* name, Vec2 at, int order) {
        GameObject* go = Create(name);
        go->transform()->SetPosition(at);
        auto* sr = go->AddComponent<SpriteRenderer>();
        sr->sprite = Sprite::Missing();
        sr->sortingOrder = order;
        return sr;
    }
    // Centre and size are in canvas units, ten of them to a pixel, with y pointing up. An offset
    // of {-400, 800} from the middle (54, 96) is 40 pixels left and 80 up, so the centre lands on
    // (14, 16).
    Image* Rect(const char* name, Transform* parent, Vec2 centre, Vec2 size, Color color) {
        auto* rt = RectTransform::For(Create(name, parent));
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(centre);
        auto* img = rt->gameObject()->AddComponent<Image>();
        img->color = color;
        return img;
    }
    Rgba8 At(int x, int y) { return backend->PixelAt(x, y); }

    std::unique_ptr<SdlRenderBackend> backend;
};

} // namespace

TEST_F(RenderBackendTest, SortedSpritesUnderTheLightAndCanvasOnTop) {
    // The checker covers pixels 22..85 x 64..127.
    Checker("below", {0, 0}, 0);
    SpriteRenderer* above = Checker("above", {0.16f, 0}, 1); // 16 pixels to the right
    above->color = {0, 0, 1, 1};
    backend->Draw(engine());
    EXPECT_TRUE(Near(At(100, 180), kBackground));
    // Cells count from the checker's corner (22, 64): x 26 falls in cell 0, x 34 in cell 1 and x
    // 42 in cell 2, giving magenta, black, magenta along row 68.
    EXPECT_TRUE(Near(At(26, 68), kMagenta)); // only "below"
    EXPECT_TRUE(Near(At(34, 68), kBlack));
    // "above" starts at pixel 38, so x 42 is in its first, magenta cell; multiplied by {0, 0, 1}
    // that leaves pure blue.
    EXPECT_TRUE(Near(At(42, 68), {0, 0, 255, 255})); // "above", tinted blue, on top

    above->sortingOrder = -1;
    backend->Draw(engine());
    EXPECT_TRUE(Near(At(42, 68), kMagenta)); // now "below" covers it

    // The global light multiplies the world, not the canvas.
    auto* sun = Create("sun")->AddComponent<Light2D>();
    sun->type = Light2D::Type::Global;
    sun->intensity = 0.5f;
    auto* canvas = Create("Canvas")->AddComponent<Canvas>();
    Rect("badge", canvas->transform(), {-400, 800}, {200, 200}, Color::red()); // pixels 4..23 x 6..25
    backend->Draw(engine());
    // Half of 255 is 127.5, hence 128 in red and blue, while the badge keeps its full 255.
    EXPECT_TRUE(Near(At(26, 68), {128, 0, 128, 255}));
    EXPECT_TRUE(Near(At(14, 16), {255, 0, 0, 255}));
}

TEST_F(RenderBackendTest, MasksClipTheirChildrenAndLabelsDraw) {
    auto* canvas = Create("Canvas")->AddComponent<Canvas>();
    // Alpha 0 keeps the view itself from painting, so green inside and background outside can come
    // only from the child and the clipping.
    Image* view = Rect("view", canvas->transform(), {0, 0}, {200, 200}, Color::white().WithAlpha(0.0f));
    view->gameObject()->AddComponent<RectMask2D>();
    // Unclipped, the child would cover pixels 24..83 x 66..125, so (40, 96) and (54, 110) below
    // lie within it but outside the mask.
    Rect("inside", view->transform(), {0, 0}, {600, 600}, Color::green()); // clipped to pixels 44..63 x 86..105
    auto* label = RectTransform::For(Create("label", canvas->transform()));
    label->SetSizeDelta({1000, 300});
    label->SetAnchoredPosition({0, -600}); // pixels 4..103 x 141..170
    auto* text = label->gameObject()->AddComponent<Text>();
    text->text = "<b>WWWW</b>";
    text->fontSize = 200;
    text->alignment = TextAnchor::MiddleCenter;
    backend->Draw(engine());
    EXPECT_TRUE(Near(At(54, 96), {0, 255, 0, 255}));
    EXPECT_TRUE(Near(At(40, 96), kBackground)); // the child goes on beyond the mask
    EXPECT_TRUE(Near(At(54, 110), kBackground));
    // Counting changed pixels avoids depending on exact glyph shapes; the tolerance of 40 leaves
    // out faint edges.
    int inked = 0;
    for (int y = 141; y < 171; ++y)
        for (int x = 4; x < 104; ++x) inked += !Near(At(x, y), kBackground, 40);
    EXPECT_GT(inked, 50);
}

TEST_F(RenderBackendTest, HeadlessScreenshotsGoThroughTheOffscreenFactory) {
    Checker("checker", {0, 0}, 0);
    const std::string path = dataDir() + "/shot.png";
    RenderBackend::SetOffscreenFactory(nullptr);
    EXPECT_FALSE(engine().WriteScreenshot(path)); // nothing to draw with: said so, no file
    EXPECT_TRUE(logs().Contains("no offscreen renderer"));
    SdlBackends::InstallOffscreenFactory();
    ASSERT_TRUE(engine().WriteScreenshot(path));
    // The factory is static and outlives this test's engine, so it is cleared once the shot is
    // written.
    RenderBackend::SetOffscreenFactory(nullptr);
    SDL_Surface* png = IMG_Load(path.c_str());
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->w, 108);
    EXPECT_EQ(png->h, 192);
    // RGBA32 fixes the byte order in memory as r, g, b, a on either endianness, whatever format
    // the PNG was loaded in.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_RGBA32, 0);
    // Rows are stepped by pitch, since SDL may pad them beyond width * 4 bytes.
    const auto* px = static_cast<const uint8_t*>(rgba->pixels) + 68 * rgba->pitch + 26 * 4;
    EXPECT_TRUE(Near({px[0], px[1], px[2], px[3]}, kMagenta));
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(png);
}

namespace {

// Lives outside the component, because it is read after the component has been destroyed.
bool quitSaved = false;

// Writes to the settings store when destroyed: the services still exist.
class SavesOnQuit : public Component {
protected:
    void OnDestroy() override {
        Engine::Current().store().SetString("quit", "saved");
        // Reading the value back proves the store still answers during shutdown.
        quitSaved = Engine::Current().store().GetString("quit", "") == "saved";
    }
};

void PushWindowEvent(SDL_Window* window, Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    e.window.windowID = SDL_GetWindowID(window);
    // SDL copies the event into its queue, so a local is enough; it takes effect in a later Step.
    SDL_PushEvent(&e);
}

} // namespace

TEST(SdlWindow, MinimiseRestoreAndCloseQuitCleanly) {
    SdlContext::PreferHeadlessDrivers(); // a real display is not needed
    EngineConfig config;
    if (!SdlBackends::CreateWindowBackends(config)) GTEST_SKIP() << "no video driver at all";
    // Fetched before config is moved into the engine. The cast is unchecked and relies on
    // CreateWindowBackends having just installed an SdlWindowBackend.
    SDL_Window* window = static_cast<SdlWindowBackend&>(*config.window).target()->Window();
    config.platform = std::make_unique<FakePlatform>();
    config.store = std::make_unique<MemoryKeyValueStore>();
    // Reset so that a repeated run in the same process can't pass on the old value.
    quitSaved = false;
    {
        Engine engine(std::move(config));
        EXPECT_EQ(engine.window().width(), 1080);
        EXPECT_EQ(engine.window().height(), 1920);
        GameObject::Create("saver")->AddComponent<SavesOnQuit>();
        engine.Step(1.0f / 64);
        PushWindowEvent(window, SDL_WINDOWEVENT_MINIMIZED);
        engine.Step(1.0f / 64);
        EXPECT_TRUE(engine.isPaused());
        PushWindowEvent(window, SDL_WINDOWEVENT_RESTORED);
        engine.Step(1.0f / 64);
        EXPECT_FALSE(engine.isPaused());
        PushWindowEvent(window, SDL_WINDOWEVENT_CLOSE);
        engine.Step(1.0f / 64);
        EXPECT_TRUE(engine.quitRequested());
        // Called inside the scope so that OnDestroy has run before quitSaved is checked.
        engine.Shutdown();
        EXPECT_TRUE(quitSaved);
    }
}
