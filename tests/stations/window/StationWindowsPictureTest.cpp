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
#include "stations/carrier/CarrierUI.h"
#include "stations/carrier/CarrierWindow.h"
#include "stations/delivery/DeliveryWindow.h"
#include "support/BootedGameTest.h"
#include "support/WorldPictureTest.h"
#include "support/PreparedSave.h"

namespace vellora {
namespace {

// The station windows drawn offscreen over the game, at half the reference
// screen, with the labels measured as the game measures them (the
// fixture's camera goes with the scene Launch replaces; the game's draws).
class StationWindowsPictureTest : public test::WorldPictureTest<test::BootedGameTest> {
protected:
    // Every shown label of one line fits its rectangle (one that shrinks, as laid out).
    static void ExpectReadable(WindowBase& window) {
        for (engine::Text* label : window.gameObject()->GetComponentsInChildren<engine::Text>(false)) {
            if (!label->wordWrap || label->shrinkToFit) {
                const float width = label->shrinkToFit ? label->Layout()->width : label->preferredWidth();
                EXPECT_LE(width, engine::RectTransform::For(label->gameObject())->rect().width + 0.5f)
                    << label->gameObject()->name() << ": " << label->text;
            }
        }
    }

    engine::sdl::SdlBackends::TextMetrics fonts;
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
