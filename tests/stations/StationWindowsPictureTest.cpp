/*
 * Draws the delivery and carrier windows over the running game into image files without a visible
 * screen. Before each picture it measures the shown labels against their rectangles, so a text
 * that is too long fails the test even if nobody looks at the image. The save uses high levels and
 * a large sum of coins to make the texts long.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/RenderBackend.h"
#include "engine/sdl/SdlBackends.h"
#include "engine/sdl/SdlContext.h"
#include "engine/sdl/SdlRenderBackend.h"
#include "engine/text/Text.h"
#include "engine/ui/RectTransform.h"
#include "production/world/WorldObjects.h"
#include "stations/CarrierUI.h"
#include "stations/CarrierWindow.h"
#include "stations/DeliveryWindow.h"
#include "support/BootedGameTest.h"
#include "support/PreparedSave.h"

namespace vellora {
namespace {

// The station windows drawn offscreen over the game, at half the reference
// screen, with the labels measured as the game measures them.
class StationWindowsPictureTest : public test::BootedGameTest {
public:
    // The size is set in the constructor because the base class needs it once SetUp runs; the
    // offscreen backend below uses the same 540 x 960.
    StationWindowsPictureTest() {
        screenWidth = 540;
        screenHeight = 960;
    }
    // Runs once before the first test of the suite, so the choice of drivers is made before any of
    // them starts SDL.
    static void SetUpTestSuite() { engine::sdl::SdlContext::PreferHeadlessDrivers(); }

protected:
    void SetUp() override {
        BootedGameTest::SetUp();
        backend = engine::sdl::SdlRenderBackend::Offscreen(540, 960);
        ASSERT_NE(backend, nullptr);
    }
    void TearDown() override {
        // The backend goes first, while the engine it has drawn is still there.
        backend.reset();
        BootedGameTest::TearDown();
    }

    // Every shown label of one line fits its rectangle.
    static void ExpectReadable(WindowBase& window) {
        // The argument leaves out inactive labels, whose rectangles do not matter for the picture.
        for (engine::Text* label : window.gameObject()->GetComponentsInChildren<engine::Text>(false)) {
            if (!label->wordWrap) {
                // Half a unit is allowed for rounding: in a rectangle 100 wide, a label of 100.4
                // passes and one of 100.6 fails.
                EXPECT_LE(label->preferredWidth(), engine::RectTransform::For(label->gameObject())->rect().width + 0.5f)
                    << label->gameObject()->name() << ": " << label->text;
            }
        }
    }
    void WritePicture(const std::string& file) {
        backend->Draw(engine());
        // The factory is shared by the whole process, so it is installed only for the screenshot
        // and taken out again afterwards.
        engine::sdl::SdlBackends::InstallOffscreenFactory();
        const std::string path = dataDir() + "/" + file;
        EXPECT_TRUE(engine().WriteScreenshot(path));
        engine::RenderBackend::SetOffscreenFactory(nullptr);
        EXPECT_GT(std::filesystem::file_size(path), 1000u);
        // With the variable set, the picture is also copied to that directory, which must exist,
        // and replaces one of the same name.
        if (const char* dir = std::getenv("VELLORA_PICTURE_DIR"))
            std::filesystem::copy_file(path, std::filesystem::path(dir) / file,
                                       std::filesystem::copy_options::overwrite_existing);
    }

    engine::sdl::SdlBackends::TextMetrics fonts;
    std::unique_ptr<engine::sdl::SdlRenderBackend> backend;
};

TEST_F(StationWindowsPictureTest, DeliveryAndCarrierWindowsAreReadableOverTheirStations) {
    test::PreparedSave save;
    save.stars = 2;
    save.bought = {*test::PreparedSave::ParseStation("delivery:1:1", nullptr),
                   *test::PreparedSave::ParseStation("delivery:1:2", nullptr)};
    save.levels = {*test::PreparedSave::ParseLevel("delivery:1:1=148", nullptr),
                   *test::PreparedSave::ParseLevel("carrier:1=233", nullptr)};
    save.coins = 8.5e12; // long numbers in every tile and price
    std::string error;
    ASSERT_TRUE(save.Write(dataDir(), &error)) << error;
    Launch();
    ASSERT_TRUE(StepToWorld());
    RunFor(3.0);

    DeliveryWindow::instance->Open(1, 1);
    RunFor(1.0);
    ASSERT_TRUE(DeliveryWindow::instance->IsOpen());
    ExpectReadable(*DeliveryWindow::instance);
    WritePicture("delivery_window.png");
    DeliveryWindow::instance->Close();

    WorldObjects::instance->GetCarrierUI(1)->OnBuildingClick();
    RunFor(1.0);
    ASSERT_TRUE(CarrierWindow::instance->IsOpen());
    ExpectReadable(*CarrierWindow::instance);
    WritePicture("carrier_window.png");
}

} // namespace
} // namespace vellora
