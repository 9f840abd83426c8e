/*
 * Checks two loading bars, one that moves the upper anchor of a RectTransform and one that changes
 * the width of a sliced SpriteRenderer. The fixture builds both bars anew for each test; a test
 * calls a fill method, advances the engine by frames of kDt (1/64 s) and reads the geometry back.
 * An animated fill takes the target, the seconds and a flag that restarts it from zero instead of
 * from where the bar stands. Both bars share the same rules: a new fill replaces the running one,
 * a hidden bar jumps to its fill, and out-of-range input is clamped.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/loading/LoadingBarFillHelper.h"
#include "core/loading/LoadingBarFillSpriteHelper.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"

namespace vellora {
namespace {

using engine::Vec2;

class LoadingBarsTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto* canvas = Create("Canvas")->AddComponent<engine::Canvas>();
        rect = engine::RectTransform::For(Create("Fill", canvas->transform()));
        rect->SetAnchors({0, 0.2f}, {0.8f, 0.7f});
        // Nonzero on purpose: the first test expects a fill to set both offsets to zero, which
        // could not be seen if they started there.
        rect->SetOffsets({3, 4}, {-5, -6});
        bar = rect->gameObject()->AddComponent<LoadingBarFillHelper>();

        auto* filler = Create("Filler");
        renderer = filler->AddComponent<engine::SpriteRenderer>();
        renderer->sprite = engine::Sprite::Get("bar_fill_green");
        renderer->drawMode = engine::SpriteRenderer::DrawMode::Sliced;
        renderer->size = {2.0f, 0.4f};
        sprite = filler->AddComponent<LoadingBarFillSpriteHelper>();
        // A fill maps linearly onto these two widths, 0.5 + fill * 4: 0.25 gives 1.5, 0.5 gives
        // 2.5 and 1 gives 4.5.
        sprite->minWidth = 0.5f;
        sprite->maxWidth = 4.5f;
    }

    // Expected anchor of a one-second fill from 0 to 0.5, so u is both the seconds passed and the
    // progress. At u = 0.5 it gives 0.5 * 0.25 * 2 = 0.25.
    static float Smooth(float u) { return 0.5f * u * u * (3.0f - 2.0f * u); }

    engine::RectTransform* rect = nullptr;
    LoadingBarFillHelper* bar = nullptr;
    engine::SpriteRenderer* renderer = nullptr;
    LoadingBarFillSpriteHelper* sprite = nullptr;
};

TEST_F(LoadingBarsTest, AnAnimatedFillFollowsTheSmoothStepAndEndsExactlyOnTheFill) {
    bar->FillBarAnimated(0.5f, 1.0f, true);
    // The check comes before the step, so frame 0 sees the reset bar at 0 and frame 63 sees u =
    // 63/64; the last Step brings u to 1.
    for (int frame = 0; frame < 64; ++frame) {
        EXPECT_FLOAT_EQ(rect->anchorMax().x, Smooth(frame * kDt)) << frame;
        EXPECT_EQ(rect->anchorMax().y, 0.7f);
        EXPECT_EQ(rect->offsetMin(), Vec2::zero());
        EXPECT_EQ(rect->offsetMax(), Vec2::zero());
        Step();
    }
    EXPECT_EQ(rect->anchorMax().x, 0.5f);
    EXPECT_FALSE(bar->animating());
    // The lower anchor is not the bar's business.
    EXPECT_EQ(rect->anchorMin(), (Vec2{0, 0.2f}));

    // Upwards, from where it stands, the other coordinate kept.
    bar->vertical = true;
    // Without the restart flag the fill runs from 0.7 to 1.0; halfway through the smooth step is
    // also halfway in value, hence 0.85 after 0.25 s.
    bar->FillBarAnimated(1.0f, 0.5f, false);
    EXPECT_FLOAT_EQ(rect->anchorMax().y, 0.7f);
    RunFor(0.25);
    EXPECT_FLOAT_EQ(rect->anchorMax().y, 0.85f);
    RunFor(0.25);
    EXPECT_EQ(rect->anchorMax(), (Vec2{0.5f, 1.0f}));

    // The sprite bar: its width from 0 to the fill's, its height kept.
    sprite->FillBarAnimated(0.5f, 1.0f, true);
    // A restarted sprite bar begins at width 0, below minWidth, so halfway it is 1.25 wide and not
    // the 1.5 between 0.5 and 2.5.
    EXPECT_EQ(renderer->size, (Vec2{0.0f, 0.4f}));
    RunFor(0.5);
    EXPECT_FLOAT_EQ(renderer->size.x, 2.5f * 0.5f);
    RunFor(0.5);
    EXPECT_EQ(renderer->size, (Vec2{2.5f, 0.4f}));
}

TEST_F(LoadingBarsTest, ANewFillStopsTheRunningAnimation) {
    bar->FillBarAnimated(1.0f, 1.0f, true);
    RunFor(0.5);
    bar->FillBarInstant(0.3f);
    EXPECT_FALSE(bar->animating());
    // Long enough for the replaced one-second animation to have reached its end, had it still been
    // running.
    RunFor(1.0);
    EXPECT_EQ(rect->anchorMax().x, 0.3f);
    // One animation at a time: the later one alone moves the bar.
    bar->FillBarAnimated(1.0f, 1.0f, true);
    RunFor(0.5);
    bar->FillBarAnimated(0.2f, 0.25f, false);
    RunFor(2.0);
    EXPECT_EQ(rect->anchorMax().x, 0.2f);

    sprite->FillBarAnimated(1.0f, 1.0f, true);
    RunFor(0.5);
    sprite->FillBarInstant(0.0f);
    RunFor(1.0);
    // An instant fill of 0 gives minWidth, not 0.
    EXPECT_EQ(renderer->size.x, 0.5f);
}

TEST_F(LoadingBarsTest, BarsThatAreNotShownFillAtOnce) {
    rect->gameObject()->SetActive(false);
    bar->FillBarAnimated(0.6f, 1.0f, true);
    EXPECT_EQ(rect->anchorMax().x, 0.6f);
    sprite->gameObject()->SetActive(false);
    sprite->FillBarAnimated(0.25f, 1.0f, true);
    EXPECT_EQ(renderer->size, (Vec2{1.5f, 0.4f}));

    // Hidden on the way, the sprite bar is shown again at its fill.
    sprite->gameObject()->SetActive(true);
    sprite->FillBarAnimated(1.0f, 1.0f, false);
    RunFor(0.25);
    sprite->gameObject()->SetActive(false);
    // Read without a step in between: hiding the object must itself finish the fill and clear
    // animating().
    EXPECT_EQ(renderer->size, (Vec2{4.5f, 0.4f}));
    EXPECT_FALSE(sprite->animating());
}

TEST_F(LoadingBarsTest, FillsOutsideZeroToOneAndNotANumberAreClamped) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // A NaN counts as an empty bar. It compares false with everything, so a clamp made of plain
    // comparisons can let it through, and a NaN anchor would fail these equality checks.
    const struct { float fill, anchor, width; } cases[] = {{-1.0f, 0.0f, 0.5f}, {2.0f, 1.0f, 4.5f}, {nan, 0.0f, 0.5f}};
    for (const auto& c : cases) {
        bar->FillBarInstant(c.fill);
        EXPECT_EQ(rect->anchorMax().x, c.anchor) << c.fill;
        bar->FillBarAnimated(c.fill, 0.25f, false);
        RunFor(0.5);
        EXPECT_EQ(rect->anchorMax().x, c.anchor) << c.fill;
        sprite->FillBarInstant(c.fill);
        EXPECT_EQ(renderer->size.x, c.width) << c.fill;
        sprite->FillBarAnimated(c.fill, 0.25f, true);
        RunFor(0.5);
        EXPECT_EQ(renderer->size.x, c.width) << c.fill;
    }
}

} // namespace
} // namespace vellora
