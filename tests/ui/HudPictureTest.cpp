/*
 * Draws the game's HUD offscreen and judges it by counting coloured pixels, so that what a player
 * would see is tested and not just object state. A test sets game data or raises an event, lets
 * time run if needed, then takes a picture; the picture is a copy, so later changes do not show in
 * it. Element rectangles come from the UI layout in screen coordinates, are turned into picture
 * coordinates, and bound the areas in which a colour test is counted. Limits are mostly loose
 * minimums, which leaves room for small drawing differences.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "core/GameData.h"
#include "core/boot/InitGameObjectManager.h"
#include "engine/render/Camera.h"
#include "engine/sdl/SdlBackends.h"
#include "engine/sdl/SdlContext.h"
#include "engine/sdl/SdlRenderBackend.h"
#include "engine/text/Text.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenSpace.h"
#include "support/HudTest.h"
#include "shop/AdOfferManager.h"
#include "ui/ParticlesTargetMovementAnimation.h"
#include "ui/FooterButtonMain.h"
#include "ui/FooterButtonSimple.h"
#include "ui/FooterUI.h"
#include "ui/RisingNumbers.h"
#include "ui/SettingsWindow.h"
#include "ui/SidePanelUI.h"
#include "ui/WorldSwitchUI.h"
#include "ui/WorldSwitchWindow.h"
#include "ui/buttons/CustomToggleUI.h"

namespace vellora {
namespace {

using engine::Rgba8;
using engine::Vec2;

// Half the reference screen, drawn offscreen as the game's screenshot is.
class HudPictureTest : public test::HudTest {
public:
    // The size is set in the constructor because it has to be in place before HudTest::SetUp runs.
    // It matches the backend's picture, so one screen unit is one pixel.
    HudPictureTest() {
        screenWidth = kW;
        screenHeight = kH;
    }
    // Runs once, ahead of the first fixture, so the driver preference is set before a backend is
    // created.
    static void SetUpTestSuite() { engine::sdl::SdlContext::PreferHeadlessDrivers(); }

protected:
    static constexpr int kW = 540, kH = 960;

    void SetUp() override {
        HudTest::SetUp();
        // Created after the base set-up. If it comes back null, the fatal assertion ends SetUp and
        // the test body is skipped, while TearDown still runs; resetting an empty pointer there
        // does no harm.
        backend = engine::sdl::SdlRenderBackend::Offscreen(kW, kH);
        ASSERT_NE(backend, nullptr);
        auto* camera = Create("Camera")->AddComponent<engine::Camera>();
        camera->transform()->SetPosition({0, 0, -20});
        // This colour passes neither Gold, White nor Green (64 is not greater than 24 + 40), so
        // bare background adds nothing to those counts.
        camera->backgroundColor = engine::Color::FromBytes(24, 64, 104);
    }
    void TearDown() override {
        // The backend goes first, while the engine objects it draws are still there; the base
        // class takes those down afterwards.
        backend.reset();
        HudTest::TearDown();
    }

    // Draws the current state without advancing time. Pixels are stored row by row from the top
    // left, so (x, y) is at y * kW + x; the callers index the result in the same way.
    std::vector<Rgba8> Picture() {
        backend->Draw(engine());
        std::vector<Rgba8> pixels(kW * kH);
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) pixels[y * kW + x] = backend->PixelAt(x, y);
        return pixels;
    }
    // A screen point (origin bottom left) on the picture (origin top left).
    static Vec2 OnPicture(Vec2 screen) { return {screen.x, kH - screen.y}; }

    // The colour tests use wide ranges so that shading and smoothed edges still count. Green and
    // Blue compare channels with each other, and no pixel can pass both: one needs green above
    // blue, the other blue above green.
    static bool Gold(Rgba8 c) { return c.r > 200 && c.g > 120 && c.b < 110; }
    static bool Green(Rgba8 c) { return c.g > c.r + 40 && c.g > c.b + 40; }
    static bool Blue(Rgba8 c) { return c.b > c.r + 60 && c.b > c.g + 20; }
    // A UI element's box on the picture: left, top, right, bottom.
    static std::array<int, 4> Box(engine::GameObject* go) {
        // Corner 1 is the top left, corner 3 the bottom right and corner 0 the bottom left.
        // Casting drops the fraction, so a left edge at 461.7 becomes 461. The box may reach
        // beyond the picture; Count clips it.
        engine::Vec3 c[4];
        engine::RectTransform::For(go)->GetWorldCorners(c);
        const Vec2 topLeft = OnPicture({c[1].x, c[1].y}), bottomRight = OnPicture({c[3].x, c[3].y});
        return {static_cast<int>(topLeft.x), static_cast<int>(topLeft.y), static_cast<int>(bottomRight.x),
                static_cast<int>(bottomRight.y)};
    }
    template <class F>
    static int Count(const std::vector<Rgba8>& pixels, std::array<int, 4> box, F pass) {
        // Right and bottom are exclusive, and the box is clipped to the picture. A box from x =
        // 461 to 600 is read from 461 to 539, and one wholly off the picture gives 0.
        int n = 0;
        for (int y = std::max(0, box[1]); y < std::min(kH, box[3]); ++y)
            for (int x = std::max(0, box[0]); x < std::min(kW, box[2]); ++x) n += pass(pixels[y * kW + x]);
        return n;
    }
    // The pixels of a UI element's rectangle that pass the test.
    template <class F>
    static int CountIn(const std::vector<Rgba8>& pixels, engine::GameObject* element, F pass) {
        return Count(pixels, Box(element), pass);
    }
    static bool White(Rgba8 c) { return c.r > 225 && c.g > 225 && c.b > 225; }

    // As a member it exists from before SetUp until after TearDown, so it covers all layout and
    // drawing in a test.
    engine::sdl::SdlBackends::TextMetrics fonts;
    std::unique_ptr<engine::sdl::SdlRenderBackend> backend;
};

TEST_F(HudPictureTest, TheCoinAmountIsReadableAcrossTheTopOfTheScreen) {
    GameData::SetCoins(1234567.0);
    bar().UpdateUIStatic();
    const std::vector<Rgba8> pixels = Picture();

    // The coin figure: white strokes spread over the width the text takes.
    engine::Text* text = bar().goldDisplay->GetComponent<engine::Text>();
    ASSERT_EQ(text->text, "1.23 m");
    engine::Vec3 c[4];
    engine::RectTransform::For(text->gameObject())->GetWorldCorners(c);
    const Vec2 topLeft = OnPicture({c[1].x, c[1].y}), bottomRight = OnPicture({c[3].x, c[3].y});
    EXPECT_LT(bottomRight.y, kH * 0.1f); // in the top tenth
    // left and right start at opposite ends. Without a single white pixel right - left is -540, so
    // the width check fails too.
    int whites = 0, left = kW, right = 0;
    for (int y = static_cast<int>(topLeft.y); y < static_cast<int>(bottomRight.y); ++y)
        for (int x = static_cast<int>(topLeft.x); x < static_cast<int>(bottomRight.x); ++x)
            if (White(pixels[y * kW + x])) {
                ++whites;
                left = std::min(left, x);
                right = std::max(right, x);
            }
    EXPECT_GT(whites, 250);
    const float scale = static_cast<float>(kW) / 1080.0f;
    // preferredWidth is in units of the 1080-wide reference screen, and scale is 0.5 here. A text
    // 200 units wide should cover 100 pixels, and its white strokes must span more than 80 of
    // them.
    EXPECT_GT(right - left, 0.8f * text->preferredWidth() * scale);
    // On the bar's dark strip, the coin icon in gold beside it.
    const Rgba8 strip = pixels[static_cast<int>(kH * 0.01f) * kW + kW / 2];
    EXPECT_LT(strip.r + strip.g + strip.b, 200);
    const Vec2 icon = OnPicture(engine::ScreenSpace::CentreOf(bar().goldIcon.get()).xy());
    EXPECT_TRUE(Gold(pixels[static_cast<int>(icon.y + 12) * kW + static_cast<int>(icon.x)]));
}

TEST_F(HudPictureTest, MidFlightTheCoinsLieBetweenTheBurstAndTheCoinIcon) {
    // Taken before the burst, so that gold already on the screen, such as the coin icon, can be
    // left out of the count below.
    const std::vector<Rgba8> before = Picture();
    flights().PlayCoinAnimationTitleBar(25);
    RunFor(0.55);
    // Fatal, because the pixel checks mean nothing unless enough of the 25 coins are still in
    // flight at this moment.
    ASSERT_GT(flights().coinParticleTargetMovement->emitter->particleCount(), 15);
    const std::vector<Rgba8> during = Picture();

    const Vec2 burst =
        OnPicture(engine::ScreenSpace::CentreOf(flights().coinParticleTargetMovement->gameObject()).xy());
    const Vec2 icon = OnPicture(engine::ScreenSpace::CentreOf(bar().goldIcon.get()).xy());
    const float margin = kW * 0.06f; // the spread and a coin's size
    int inside = 0, outside = 0;
    double sumY = 0.0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            // Only pixels that turned gold since the first picture count as flying coins.
            if (!Gold(during[y * kW + x]) || Gold(before[y * kW + x])) continue;
            // The box has the icon at its upper left and the burst at its lower right, widened on
            // each side by the margin of about 32 pixels.
            const bool between =
                x > icon.x - margin && x < burst.x + margin && y > icon.y - margin && y < burst.y + margin;
            (between ? inside : outside) += 1;
            if (between) sumY += y;
        }
    EXPECT_GT(inside, 3000);
    // At most about one stray pixel in twenty is tolerated: with 3000 inside, fewer than 150 may
    // lie outside.
    EXPECT_LT(outside, inside / 20);
    // On their way: neither still at the burst nor at the icon yet.
    const double meanY = sumY / std::max(1, inside);
    EXPECT_LT(meanY, burst.y - 0.1 * (burst.y - icon.y));
    EXPECT_GT(meanY, icon.y + 0.1 * (burst.y - icon.y));
}

TEST_F(HudPictureTest, AnOfferBannerRestsAtTheRightEdgeBetweenTheTitleBarAndTheFooter) {
    SidePanelUI& panel = *SidePanelUI::instance;
    // Narrower than Gold: a pale yellow such as (255, 220, 100) passes Gold but not this.
    const auto isBanner = [](Rgba8 c) { return c.r > 200 && c.g > 120 && c.g < 215 && c.b < 90; };
    AdOfferManager::OnAdStateChangedEvent.Raise({AdOfferCatalog::Type::AdCoins, AdOfferManager::State::Staying});
    RunFor(1.5);
    const std::vector<Rgba8> pixels = Picture();

    const std::array<int, 4> box = Box(panel.currencyAdBanner->gameObject());
    EXPECT_GT(box[1], kH * HudPrefabs::TitleBarHeight);
    EXPECT_LT(box[3], kH * 0.9f);
    EXPECT_NEAR(box[0], kW * 0.855f, 2);
    EXPECT_GT(box[2], kW); // its right end hangs off the screen
    // The plate's colour fills the part on screen, nothing of it to its left.
    const int shown = (kW - box[0]) * (box[3] - box[1]);
    EXPECT_GT(Count(pixels, {box[0], box[1], kW, box[3]}, isBanner), shown / 3);
    // The zero applies to the whole width left of the banner, so nothing else in these rows may
    // have the plate's colour. The four columns next to its edge are left out.
    EXPECT_EQ(Count(pixels, {0, box[1], box[0] - 4, box[3]}, isBanner), 0);
    // The coin offer's tag in white letters along its foot.
    const std::array<int, 4> tag = Box(panel.goldPanel);
    EXPECT_GT(Count(pixels, tag, White), 40);
}

TEST_F(HudPictureTest, TheSettingsWindowShowsEverySwitchInItsState) {
    SettingsWindow& window = *SettingsWindow::instance;
    window.Open();
    const std::vector<Rgba8> pixels = Picture();

    const auto expectSwitch = [&](CustomToggleUI* toggle, bool on, const char* name) {
        const std::array<int, 4> box = Box(toggle->gameObject());
        // More than half of the switch must have the colour of its state. As no pixel is both
        // Green and Blue, a switch in the wrong state cannot pass.
        const int area = (box[2] - box[0]) * (box[3] - box[1]);
        EXPECT_GT(Count(pixels, box, on ? Green : Blue), area / 2) << name;
        EXPECT_GT(Count(pixels, box, White), 20) << name; // its word
    };
    expectSwitch(window.soundActiveToggle, true, "sound");
    expectSwitch(window.musicActiveToggle, true, "music");
    expectSwitch(window.vibrationActiveToggle, false, "vibration");
    expectSwitch(window.betterGraphicsToggle, true, "graphics");
    expectSwitch(window.maxZoomToggle, true, "zoom");
    expectSwitch(window.cloudActiveToggle, true, "cloud");
    // The cloud status and the support id in dark letters.
    const auto ink = [](Rgba8 c) { return c.r < 90 && c.g < 80 && c.b < 70; };
    EXPECT_GT(Count(pixels, Box(window.nextCloudSaveText->gameObject()), ink), 200);
    EXPECT_GT(Count(pixels, Box(window.backendIDText->gameObject()), ink), 300);
}

TEST_F(HudPictureTest, TheFooterShowsItsFiveButtonsAlongTheBottomWithTheirTitles) {
    InitGameObjectManager::OnGameObjectsInitializedEvent.Raise();
    Step();
    const std::vector<Rgba8> pixels = Picture();
    FooterUI& footer = *FooterUI::instance;
    engine::Vec3 c[4];
    engine::RectTransform::For(footer.gameObject())->GetWorldCorners(c);
    // FooterHeight is a fraction of the screen height, measured from the bottom: 0.1 would put the
    // top edge at row 864.
    EXPECT_NEAR(OnPicture({c[1].x, c[1].y}).y, kH * (1.0f - HudPrefabs::FooterHeight), 1.0f);
    // The dark strip, and on it each plain button's title in light strokes and its icon.
    auto light = [](Rgba8 p) { return p.r + p.g + p.b > 330; };
    // The gap between the strongest and weakest channel leaves out greys: (200, 190, 180) has a
    // gap of 20, (200, 120, 60) one of 140.
    auto colourful = [](Rgba8 p) { return std::max({p.r, p.g, p.b}) - std::min({p.r, p.g, p.b}) > 60; };
    for (FooterButtonSimple* button : {footer.buttonShop.get(), footer.buttonCollectibles.get(), footer.buttonMap.get(),
                                       footer.buttonBattle.get()}) {
        SCOPED_TRACE(button->title->text);
        EXPECT_FALSE(button->title->text.empty());
        EXPECT_GT(CountIn(pixels, button->title->gameObject(), light), 150);
        EXPECT_GT(CountIn(pixels, button->gameObject(), colourful), 800);
    }
    // Home in the middle, selected on its blue tab: far more blue than the
    // shop, whose icon is the only blue there.
    auto blue = [](Rgba8 p) { return p.b > p.r + 60 && p.b > 150; };
    const int home = CountIn(pixels, footer.buttonMain->gameObject(), blue);
    EXPECT_GT(home, 3 * CountIn(pixels, footer.buttonShop->gameObject(), blue));
}

TEST_F(HudPictureTest, TheIslandsWindowStacksItsThreeRowsBetweenTheTitleAndTheFooter) {
    GameData::SetProgressStars(4);
    WorldSwitchWindow::instance->Open();
    RunFor(0.3);
    const std::vector<Rgba8> pixels = Picture();
    std::vector<WorldSwitchUI*> rows;
    engine::Transform* list = WorldSwitchWindow::instance->worldElementsParentPanel->transform();
    for (int i = 0; i < list->childCount(); ++i)
        rows.push_back(list->GetChild(i)->gameObject()->GetComponent<WorldSwitchUI>());
    // Fatal, because the rows are indexed up to 2 below.
    ASSERT_EQ(rows.size(), 3u);
    engine::Vec3 footer[4];
    engine::RectTransform::For(FooterUI::instance->gameObject())->GetWorldCorners(footer);
    // The lowest edge reached so far. Picture y grows downwards, so each row's top must be greater
    // than the previous row's bottom, which rules out overlap and fixes the order.
    float above = kH * HudPrefabs::TitleBarHeight;
    auto pale = [](Rgba8 p) { return p.r > 220 && p.g > 200 && p.b > 180; };
    for (WorldSwitchUI* row : rows) {
        SCOPED_TRACE(row->worldNameText->text);
        engine::Vec3 c[4];
        engine::RectTransform::For(row->gameObject())->GetWorldCorners(c);
        const float top = OnPicture({c[1].x, c[1].y}).y, bottom = OnPicture({c[0].x, c[0].y}).y;
        EXPECT_GT(top, above);
        EXPECT_LT(bottom, OnPicture({footer[1].x, footer[1].y}).y);
        above = bottom;
        // A pale card with its dark name.
        EXPECT_GT(CountIn(pixels, row->gameObject(), pale), 20000);
        EXPECT_GT(CountIn(pixels, row->worldNameText->gameObject(), [](Rgba8 p) { return p.r + p.g + p.b < 250; }),
                  300);
    }
    // The current world with its coins and badge, the new one with its green
    // enter button, the locked one with the stars it needs in white.
    auto green = [](Rgba8 p) { return p.g > p.r + 40 && p.g > p.b + 40; };
    auto white = [](Rgba8 p) { return p.r > 230 && p.g > 230 && p.b > 230; };
    EXPECT_GT(CountIn(pixels, rows[0]->currentWorldBadge.get(), [](Rgba8 p) { return p.b > p.r + 60; }), 3000);
    EXPECT_GT(CountIn(pixels, rows[0]->coinsPanel.get(), Gold), 200);
    EXPECT_GT(CountIn(pixels, rows[1]->enterButton->gameObject(), green), 5000);
    EXPECT_EQ(rows[2]->lockedStarText->text, "10 needed");
    EXPECT_GT(CountIn(pixels, rows[2]->lockedStarText->gameObject(), white), 200);
    // The same rectangle that must be green in the second row may hold no green pixel in the
    // locked one.
    EXPECT_EQ(CountIn(pixels, rows[2]->enterButton->gameObject(), green), 0);
}

} // namespace
} // namespace vellora
