#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "content/hud/InfoBarPrefab.h"
#include "content/windows/WindowPrefabs.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Sprite.h"
#include "engine/sdl/SdlBackends.h"
#include "engine/sdl/SdlContext.h"
#include "engine/sdl/SdlRenderBackend.h"
#include "support/EngineTest.h"
#include "ui/ConfirmWindow.h"
#include "ui/PopUpInfoBarManager.h"
#include "ui/WindowManager.h"

namespace vellora {
namespace {

using engine::Rgba8;

// Half the reference screen: 540 x 960 pixels, two canvas units a pixel.
class WindowPictureTest : public test::EngineTest {
public:
    WindowPictureTest() {
        screenWidth = 540;
        screenHeight = 960;
    }
    static void SetUpTestSuite() { engine::sdl::SdlContext::PreferHeadlessDrivers(); }

protected:
    void SetUp() override {
        EngineTest::SetUp();
        backend = engine::sdl::SdlRenderBackend::Offscreen(540, 960);
        ASSERT_NE(backend, nullptr);
        auto* cam = Create("Camera")->AddComponent<engine::Camera>();
        cam->transform()->SetPosition({0, 0, -20});
        cam->backgroundColor = engine::Color::FromBytes(24, 64, 104);
        WindowPrefabs::Register();
        WindowPrefabs::BuildWindowManager(*Create("WindowManager"));
        WindowManager::instance->Init();
        InfoBarPrefab::Build(*Create("PopUpInfoBar"));
    }
    void TearDown() override {
        backend.reset();
        EngineTest::TearDown();
    }

    // Pixels in a box (top-left origin) that pass the test.
    template <class F>
    int Count(int x0, int y0, int x1, int y1, F pass) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += pass(backend->PixelAt(x, y));
        return n;
    }

    // Labels measured as in the game.
    engine::sdl::SdlBackends::TextMetrics fonts;
    std::unique_ptr<engine::sdl::SdlRenderBackend> backend;
};

TEST_F(WindowPictureTest, AConfirmDialogAndAMessageAreDrawn) {
    backend->Draw(engine());
    const Rgba8 sea = backend->PixelAt(270, 480);
    EXPECT_EQ(Count(0, 0, 540, 960, [&](Rgba8 c) { return !(c == sea); }), 0); // hidden windows draw nothing

    // A gem price the player cannot pay: red beside its gem.
    const engine::Sprite* gem = engine::Sprite::Get("Icon_GemBlue");
    ConfirmWindow::Config config;
    config.titleImage = gem;
    config.titleText = "INSTANT FINISH";
    config.amountText = "NOW";
    config.simpleMode = true;
    config.simpleDescriptionText = "Do you want to finish building stage 2 instantly?";
    config.usesCurrency = true;
    config.currencySymbol = gem;
    config.currencyAmountText = "30";
    config.currencyColor = engine::Color::red();
    ConfirmWindow::instance->Open(config);
    PopUpInfoBarManager::instance->Init(PopUpInfoBarManager::Message::NotEnoughGems);
    Step(30); // the bar has grown
    backend->Draw(engine());

    // The screen is dimmed around the dialog (920 x 1080 units: 460 x 540 pixels, centred).
    const Rgba8 dim = backend->PixelAt(10, 900);
    EXPECT_LT(dim.r + dim.g + dim.b, sea.r + sea.g + sea.b - 60);
    const Rgba8 panel = backend->PixelAt(270, 600);
    EXPECT_GT(panel.r + panel.g + panel.b, 600);
    EXPECT_EQ(backend->PixelAt(30, 480), dim);
    EXPECT_NE(backend->PixelAt(50, 480), dim);
    // Its dark title along the top, its close button in the corner.
    EXPECT_GT(Count(115, 228, 425, 298, [](Rgba8 c) { return c.r + c.g + c.b < 300; }), 300);
    EXPECT_GT(Count(430, 228, 484, 282, [](Rgba8 c) { return c.r > c.g + 30 && c.r + c.g + c.b < 400; }), 1000);

    // The gem at the top, and on the green confirm button the red price beside a smaller gem.
    auto blue = [](Rgba8 c) { return c.b > c.r + 60; };
    auto red = [](Rgba8 c) { return c.r > 200 && c.g < 60 && c.b < 60; };
    auto green = [](Rgba8 c) { return c.g > c.r + 40 && c.g > c.b + 40; };
    EXPECT_GT(Count(210, 365, 330, 425, blue), 1000); // below the message bar
    EXPECT_GT(Count(130, 640, 410, 715, green), 10000);
    EXPECT_GT(Count(188, 648, 243, 703, blue), 600);
    EXPECT_EQ(Count(130, 640, 243, 715, red), 0);
    EXPECT_GT(Count(250, 648, 400, 703, red), 300);
    EXPECT_EQ(Count(250, 648, 410, 715, blue), 0);

    // The bar over the dialog's picture, clear of its title and close button, with its white text.
    const Rgba8 bar = backend->PixelAt(45, 326);
    EXPECT_GT(bar.b, bar.r + 20);
    EXPECT_GT(Count(30, 289, 510, 364, [](Rgba8 c) { return c.r > 230 && c.g > 230 && c.b > 230; }), 300);

    // The same picture as the game's screenshot.
    engine::sdl::SdlBackends::InstallOffscreenFactory();
    const std::string path = dataDir() + "/window.png";
    EXPECT_TRUE(engine().WriteScreenshot(path));
    engine::RenderBackend::SetOffscreenFactory(nullptr);
    EXPECT_GT(std::filesystem::file_size(path), 1000u);
}

} // namespace
} // namespace vellora
