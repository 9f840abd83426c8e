/*
 * Builds the loading screen, raises its target through the static milestones of
 * LoadingScreenManager and steps the engine so that the screen moves the shown percentage and its
 * label. The target and the percentage live in the manager, not in the screen, so rows of a table
 * in one test share them. The remaining tests raise the loading-done event to hide the screen,
 * measure its texts against their boxes and count white pixels in an offscreen picture.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "content/hud/ScreenPrefabs.h"
#include "core/boot/InitGame.h"
#include "core/boot/LoadingScreenManager.h"
#include "core/boot/LoadingScreenUI.h"
#include "engine/input/TapTargets.h"
#include "engine/render/Camera.h"
#include "engine/sdl/SdlBackends.h"
#include "engine/sdl/SdlContext.h"
#include "engine/sdl/SdlRenderBackend.h"
#include "engine/text/Text.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"

namespace vellora {
namespace {

using LSM = LoadingScreenManager;

// The loading screen as the first scene builds it.
class LoadingScreenTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ScreenPrefabs::BuildLoadingScreen(*Create("LoadingScreen"));
        screen = LoadingScreenUI::instance.get();
        ASSERT_TRUE(screen);
    }
    // A target of `target` per cent: the milestones are the only way to raise it.
    static void Target(float target) {
        // The thresholds add up: 66 reports the user data and then the first part of the scene,
        // and a value in between, such as 50, gets no further than 20.
        if (target >= 20.0f) LSM::ReportUserDataLoaded();
        if (target >= 66.0f) LSM::ReportScenePreLoadPart1();
        if (target >= 100.0f) LSM::ReportSceneLoaded();
    }

    LoadingScreenUI* screen = nullptr;
};

// The step is gap times speed times frame time, with that product held to 1. In the third row 6 /
// 64 = 0.09375 of a gap of 16 is 1.5, so 50 becomes 51.5; in the fourth 6 * 0.2 = 1.2 would
// overshoot and ends on 66 instead.
TEST_F(LoadingScreenTest, TheShownPercentageClosesItsGapBySpeedTimesFrameTime) {
    const struct {
        float speed, dt, shown, target, next;
    } cases[] = {
        // targets never fall
        {6.0f, 1.0f / 60, 0.0f, 20.0f, 2.0f}, // a tenth of the gap at 60 frames a second
        {3.0f, 0.1f, 10.0f, 20.0f, 13.0f},      {6.0f, 1.0f / 64, 50.0f, 66.0f, 51.5f},
        {6.0f, 0.2f, 20.0f, 66.0f, 66.0f}, // a frame of 0.2 s reaches the target
        {6.0f, 1.0f / 64, 66.0f, 66.0f, 66.0f}, {6.0f, 0.5f, 30.0f, 100.0f, 100.0f},
    };
    Step(); // started
    for (const auto& c : cases) {
        Target(c.target);
        screen->speed = c.speed;
        // Set anew in every row, because the frame before left its own result here: the last row
        // starts from 30 after a row that ended on 66.
        LSM::SetCurrentLoadingPercentage(c.shown);
        engine().Step(c.dt);
        EXPECT_FLOAT_EQ(LSM::CurrentLoadingPercentage(), c.next) << c.speed << " " << c.dt << " " << c.shown;
        EXPECT_EQ(screen->progressText->text, LoadingScreenUI::ProgressLabel(LSM::CurrentLoadingPercentage()));
    }
}

// Rounding up comes before the limits: 49.01 gives 50, while 100.4 would give 101 and is cut to
// 100. NaN fails every ordered comparison and has no integer value, so it needs an answer of its
// own, zero.
TEST_F(LoadingScreenTest, TheLabelIsRoundedUpAndHeldToZeroToAHundred) {
    const struct {
        float shown;
        const char* label;
    } cases[] = {{0.0f, "0 %"},
                 {99.2f, "100 %"},
                 {100.4f, "100 %"},
                 {49.01f, "50 %"},
                 {-3.0f, "0 %"},
                 {0.001f, "1 %"},
                 {std::numeric_limits<float>::quiet_NaN(), "0 %"}};
    for (const auto& c : cases) EXPECT_EQ(LoadingScreenUI::ProgressLabel(c.shown), c.label) << c.shown;
}

TEST_F(LoadingScreenTest, ItHidesForGoodFourTenthsOfASecondAfterTheFirstLoadingDone) {
    Step();
    EXPECT_TRUE(screen->loadingScreenCamera->enabled());
    EXPECT_FALSE(screen->GDPRDialog->activeSelf());
    InitGame::OnLoadingDoneEvent.Raise();
    // Stops one frame short of the delay; the two steps after it cross the mark with a frame to
    // spare for rounding in the summed time.
    RunFor(0.4 - kDt);
    EXPECT_TRUE(screen->gameObject()->activeSelf());
    Step(2);
    // The object is switched off and not destroyed, so the screen pointer can still be read below.
    EXPECT_FALSE(screen->gameObject()->activeSelf());
    EXPECT_FALSE(screen->loadingScreenCamera->enabled());

    // A later world switch leaves it alone.
    screen->loadingScreenCamera->SetEnabled(true);
    // The camera was switched on by hand just before, so a second hiding would show as a camera
    // switched off again.
    InitGame::OnLoadingDoneEvent.Raise();
    RunFor(1.0);
    EXPECT_TRUE(screen->loadingScreenCamera->enabled());
    EXPECT_FALSE(screen->gameObject()->activeSelf());
}

TEST_F(LoadingScreenTest, EveryTextOfTheScreenAndTheConsentDialogFitsItsBox) {
    engine::sdl::SdlBackends::TextMetrics fonts;
    // The highest target gives the longest label, and the two seconds let the shown percentage
    // climb towards it before the texts are measured.
    Target(100.0f);
    RunFor(2.0);
    screen->OpenGDPRDialog();
    int texts = 0;
    for (engine::Text* text : screen->gameObject()->GetComponentsInChildren<engine::Text>()) {
        const auto& layout = text->Layout();
        EXPECT_LE(layout->width, text->rectTransform()->rect().width + 0.5f) << text->text;
        EXPECT_LE(layout->height, text->rectTransform()->rect().height + 0.5f) << text->text;
        ++texts;
    }
    // Without a lower bound an empty list of texts would pass, since the loop would check nothing.
    EXPECT_GE(texts, 8);
}

TEST_F(LoadingScreenTest, ThePercentageIsDrawnLargeInTheMiddleOfTheScreen) {
    engine::sdl::SdlContext::PreferHeadlessDrivers();
    engine::sdl::SdlBackends::TextMetrics fonts;
    auto backend = engine::sdl::SdlRenderBackend::Offscreen(1080, 1920);
    ASSERT_NE(backend, nullptr);
    Target(66.0f);
    RunFor(0.5);
    EXPECT_EQ(screen->progressText->text, LoadingScreenUI::ProgressLabel(LSM::CurrentLoadingPercentage()));
    backend->Draw(engine());

    const auto box = engine::TapTargets::Bounds(screen->progressText->gameObject());
    ASSERT_TRUE(box);
    EXPECT_NEAR(box->centre().x, 540.0f, 1.0f);
    // The limits start crossed over, so the first white pixel replaces both of them.
    int white = 0, left = 1080, right = 0;
    // The rows come from the label's box but the columns span the whole picture, so figures
    // spilling out sideways still count and pull the middle off 540.
    for (int y = static_cast<int>(box->y); y < static_cast<int>(box->y + box->height); ++y)
        for (int x = 0; x < 1080; ++x) {
            const engine::Rgba8 c = backend->PixelAt(x, y);
            if (c.r > 240 && c.g > 240 && c.b > 240) {
                ++white;
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    // Large figures, centred.
    EXPECT_GT(white, 20000);
    EXPECT_NEAR((left + right) / 2.0, 540.0, 30.0);
    // The sea around it.
    const engine::Rgba8 corner = backend->PixelAt(20, 20);
    EXPECT_GT(corner.b, corner.r + 60);
}

} // namespace
} // namespace vellora
