/*
 * Checks the layout helpers by giving them a screen or panel of known size and comparing anchors,
 * cell sizes, positions and switched objects with worked-out numbers. LayoutTest supplies the
 * canvas and the calls that fake a device and build rectangles; ScrollTest adds a viewport with
 * taller content for the scrolling tests. Helpers that work over time need frames stepped before
 * their result is read. The detected display type outlives a single call, so a test that detects
 * several screens resets it in between.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/device/PlayerPrefs.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Animator.h"
#include "engine/scene/Transform.h"
#include "engine/text/Text.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "support/EngineTest.h"
#include "ui/layout/AutoScrollHelper.h"
#include "ui/layout/GridLayoutCellScaleHelper.h"
#include "ui/layout/NotchHelper.h"
#include "ui/layout/NotchRectHelper.h"
#include "ui/layout/ObjectSwitcherHelper.h"
#include "ui/layout/SpriteGroupRecoloringHelper.h"
#include "ui/layout/TextLinkHelper.h"

namespace vellora {
namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vec2;
using engine::Vec3;

class LayoutTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        canvas = Create("Canvas")->AddComponent<engine::Canvas>();
    }
    // Sets both inputs of the display detection, so it has to run before the display type is first
    // asked for; later changes do not alter a type that is already kept.
    void Screen(int width, int height, std::string model) {
        platform().SetScreenSize(width, height);
        platform().mutableInfo().deviceModel = std::move(model);
    }
    // Without a parent the rectangle hangs directly on the canvas.
    RectTransform* Rect(const char* name, Vec2 size, engine::Transform* parent = nullptr) {
        RectTransform* rt = RectTransform::For(Create(name, parent ? parent : canvas->transform()));
        rt->SetSizeDelta(size);
        return rt;
    }

    engine::Canvas* canvas = nullptr;
};

TEST_F(LayoutTest, TheScreenShapeIsDetectedOnceFromItsAspectAndModel) {
    struct Case {
        int width, height;
        const char* model;
        DisplayType expected;
    };
    // The aspect is height over width: 2280 / 1080 is 2.11 and counts as notch, 1920 / 1080 is
    // 1.78 and counts as basic. At 2.06 the model decides: with the final F it is curved, without
    // it notch. An empty model is basic even at 2.11.
    const Case cases[] = {
        {1080, 2280, "Pixel 7", DisplayType::notch},
        {1080, 1920, "Pixel 7", DisplayType::basic},
        {1000, 2060, "samsung SM-G965F", DisplayType::curved},
        {1000, 2060, "samsung SM-G965", DisplayType::notch},
        {1080, 2280, "", DisplayType::basic},
        {1080, 1900, "Pixel 7", DisplayType::basic},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model + std::to_string(c.height));
        // Without the reset the first case's answer would be returned for all the others.
        NotchHelper::Reset();
        Screen(c.width, c.height, c.model);
        EXPECT_EQ(NotchHelper::GetDisplayType(), c.expected);
        // This screen would be basic if it were examined, so the notch and curved cases show that
        // the first answer is kept.
        Screen(1080, 1920, "Pixel 7"); // kept for the process
        EXPECT_EQ(NotchHelper::GetDisplayType(), c.expected);
    }

    // A window without a size (minimised) is basic for now and asked again.
    NotchHelper::Reset();
    Screen(0, 0, "Pixel 7");
    EXPECT_EQ(NotchHelper::GetDisplayType(), DisplayType::basic);
    // With a height of 0 there is nothing to divide by, so both deltas are 0.
    EXPECT_EQ(NotchHelper::notchDeltaY(), 0.0f);
    EXPECT_EQ(NotchHelper::curvedDeltaY(), 0.0f);
    Screen(1080, 2400, "Pixel 7");
    EXPECT_EQ(NotchHelper::GetDisplayType(), DisplayType::notch);
    // The notch delta is 100 pixels as a share of the height, 100 / 2400 = 0.0417, and the curved
    // one is half of that.
    EXPECT_NEAR(NotchHelper::notchDeltaY(), 0.0417f, 1e-4f);
    EXPECT_NEAR(NotchHelper::curvedDeltaY(), 0.0208f, 1e-4f);
    // An explicit type replaces the one already detected.
    NotchHelper::SetDisplayType(DisplayType::curved);
    EXPECT_EQ(NotchHelper::GetDisplayType(), DisplayType::curved);
}

TEST_F(LayoutTest, ANotchMovesTheMarkedEdgesByTheDeltaWhateverTheFactorsSign) {
    Screen(1080, 2400, "Pixel 7");
    RectTransform* bar = Rect("TitleBar", {0, 0});
    auto* helper = bar->gameObject()->AddComponent<NotchRectHelper>();
    helper->yMin_basic = 0.9f;
    helper->yMax_basic = 1.0f;
    helper->adjustTypeTop = NotchRectHelper::AdjustType::MoveUp;
    helper->adjustTypeBottom = NotchRectHelper::AdjustType::Movedown;
    // A negative factor must not turn the directions round. The adjust types alone choose them:
    // the top edge goes up from 1.0 to 1.0417 and the bottom edge down from 0.9 to 0.8583, and the
    // factor itself is left at 1.
    helper->deltaYFactor = -1.0f;
    Step(); // placed when it starts
    const float delta = 100.0f / 2400.0f;
    EXPECT_FLOAT_EQ(bar->anchorMax().y, 1.0f + delta);
    EXPECT_FLOAT_EQ(bar->anchorMin().y, 0.9f - delta);
    EXPECT_EQ(helper->deltaYFactor, 1.0f);

    // The preview moves the edge by a fixed 0.1, so 1.0 becomes 1.1; the real curved delta on this
    // screen would be only 0.0208.
    helper->SetDisplayType(DisplayType::curved, true); // the editor's preview delta
    EXPECT_FLOAT_EQ(bar->anchorMax().y, 1.1f);
    helper->SetDisplayType(DisplayType::basic, false);
    EXPECT_EQ(bar->anchorMin(), (Vec2{0, 0.9f}));
    EXPECT_EQ(bar->anchorMax(), (Vec2{1, 1}));
    // Anchors that no display type would produce, so the next check shows that none leaves them
    // untouched instead of restoring the basic ones.
    bar->SetAnchors({0.2f, 0.2f}, {0.3f, 0.3f});
    helper->SetDisplayType(DisplayType::none, false);
    EXPECT_EQ(bar->anchorMax(), (Vec2{0.3f, 0.3f}));
}

TEST_F(LayoutTest, GridCellsFollowTheWidthAndTheChildren) {
    RectTransform* panel = Rect("Grid", {1000, 400});
    // Kept inactive until the fields are set and the cells exist, so the first pass already sees
    // all of them.
    panel->gameObject()->SetActive(false);
    auto* grid = panel->gameObject()->AddComponent<engine::GridLayoutGroup>();
    auto* helper = panel->gameObject()->AddComponent<GridLayoutCellScaleHelper>();
    helper->priority = GridLayoutCellScaleHelper::Priority::FixedRows;
    helper->rowCount = 2;
    helper->overridePadding = true;
    helper->relPaddingLeft = helper->relPaddingRight = 0.05f;
    helper->overrideSpacing = true;
    // Both spacings are shares of the panel's width: 0.02 x 1000 gives 20 pixels between rows too,
    // although the panel is only 400 high.
    helper->relSpacingX = helper->relSpacingY = 0.02f;
    for (int i = 0; i < 7; ++i) Rect("Cell", {10, 10}, panel->transform());
    panel->gameObject()->SetActive(true);
    Step(2);
    // The second pass spaces the 4 columns it found: (1000 - 2 * 50 - 3 * 20) / 4.
    EXPECT_EQ(helper->columnCount, 4);
    EXPECT_EQ(grid->padding.left, 50);
    EXPECT_FLOAT_EQ(grid->cellSize.x, 210.0f);
    EXPECT_FLOAT_EQ(grid->cellSize.y, (400.0f - 20.0f) / 2.0f);

    // Six cells are left, which fill 3 columns of two. The helper notices the missing child by
    // itself within the next frame.
    engine::Object::Destroy(panel->transform()->GetChild(0)->gameObject());
    Step();
    EXPECT_EQ(helper->columnCount, 3);

    // Paddings wider than the panel leave empty cells, not negative ones.
    helper->priority = GridLayoutCellScaleHelper::Priority::AspectRatio;
    // The two paddings take 2 x 0.6 x 1000 = 1200 of 1000 pixels, so the width left over is
    // negative before it is limited to 0.
    helper->relPaddingLeft = helper->relPaddingRight = 0.6f;
    helper->UpdateCellSizes();
    EXPECT_EQ(grid->cellSize, (Vec2{0, 0}));
}

// Content 3000 high sits in a view 1000 high, and both are centred, so the content's y starts at 0
// and grows as later sections are brought up. The child belongs to the content and moves along
// with it.
class ScrollTest : public LayoutTest {
protected:
    void SetUp() override {
        LayoutTest::SetUp();
        Create("AutoScroll")->AddComponent<AutoScrollHelper>();
        RectTransform* view = Rect("Viewport", {800, 1000});
        content = Rect("Content", {800, 3000}, view->transform());
        scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
        scroll->content = content;
        scroll->viewport = view;
        scroll->movementType = engine::ScrollRect::MovementType::Unrestricted; // the helper alone moves it
        child = Rect("Section", {800, 200}, content->transform());
    }
    float ContentY() const { return content->transform()->localPosition().y; }
    bool Scrolling() const {
        return AutoScrollHelper::instance->IsRunning(AutoScrollHelper::instance->scrollCoroutine);
    }

    RectTransform* content = nullptr;
    RectTransform* child = nullptr;
    engine::ScrollRect* scroll = nullptr;
};

TEST_F(ScrollTest, AScrollBringsTheChildIntoViewEasedWithBetterGraphics) {
    // The easing curve has to keep both ends and the middle in place; otherwise a scroll would
    // start with a jump or miss its target.
    EXPECT_FLOAT_EQ(AutoScrollHelper::S(0.0f), 0.0f);
    EXPECT_FLOAT_EQ(AutoScrollHelper::S(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(AutoScrollHelper::S(1.0f), 1.0f);

    // 1100 pixels up in 0.1 + 1.1 x 0.16 s; a quarter in, eased well behind a quarter of the way.
    child->SetAnchoredPosition({0, -1000});
    AutoScrollHelper::instance->ScrollVertical(scroll, child, 0.1f, 0.16f, 0);
    // A quarter of 0.276 s is 0.069 s; the extra 1/64 s makes up for the first frame, in which
    // nothing moves yet.
    RunFor(0.069 + 1.0 / 64);
    EXPECT_LT(ContentY(), 1100.0f * 0.25f * 0.5f);
    RunFor(0.3);
    EXPECT_EQ(ContentY(), 1100.0f);

    // Without better graphics the way is linear: 400 pixels further in 0.164 s.
    SaveGameManager::PlayerPrefs::SwitchBetterGraphicsDisabled(true);
    child->SetAnchoredPosition({0, -1400});
    AutoScrollHelper::instance->ScrollVertical(scroll, child, 0.1f, 0.16f, 0);
    Step(1 + 9); // the first frame waits
    // Nine moving frames of 1/64 s are 0.1406 s of 0.164 s, which puts the content near 1443 on a
    // straight line.
    EXPECT_NEAR(ContentY(), 1100.0f + 400.0f * (9.0f / 64.0f) / 0.164f, 0.5f);
}

TEST_F(ScrollTest, AClampedScrollStillTakesItsBaseTime) {
    child->SetAnchoredPosition({0, 500}); // above the view: the target is 0
    // The content is at 0 already, so the way is 0 pixels and the time just the base 0.1 s: still
    // running after 0.09 s, finished by 0.14 s.
    AutoScrollHelper::instance->ScrollVertical(scroll, child, 0.1f, 0.16f, 0);
    RunFor(0.09);
    EXPECT_TRUE(Scrolling());
    RunFor(0.05);
    EXPECT_FALSE(Scrolling());
    EXPECT_EQ(ContentY(), 0.0f);

    // A pixel shift so far down that the range ends below 0 targets 0 too.
    content->transform()->SetLocalPosition({0, 300, 0});
    child->SetAnchoredPosition({0, -1950});
    AutoScrollHelper::instance->ScrollVertical(scroll, child, 0.1f, 0.16f, -2000);
    RunFor(0.5);
    EXPECT_EQ(ContentY(), 0.0f);

    // Sideways the content moves left by the child's place.
    child->SetAnchoredPosition({300, 0});
    // Unlike the vertical case no half size is added: a child at 300 gives exactly -300, even
    // though the content is no wider than the view.
    AutoScrollHelper::instance->ScrollHorizontal(scroll, child, 0.1f, 0.16f, 0);
    RunFor(0.5);
    EXPECT_EQ(content->transform()->localPosition().x, -300.0f);
}

TEST_F(LayoutTest, SwitchersSwitchTheirTwoGroups) {
    // Each object gets the three components that state and the switchers work on: a collider, an
    // animator and a sprite.
    auto make = [&](const char* name) {
        GameObject* go = Create(name);
        go->AddComponent<engine::BoxCollider2D>();
        go->AddComponent<engine::Animator>();
        go->AddComponent<engine::SpriteRenderer>();
        return go;
    };
    GameObject* first = make("Level2");
    GameObject* second = make("Level1");
    auto* switcher = Create("Switcher")->AddComponent<ObjectSwitcherHelper>();
    switcher->objectsActive = {first};
    switcher->objectsDeactive = {second};
    // Puts visibility, collider and the Run flag into one string, so a failed check shows at once
    // which of the three differs.
    auto state = [](GameObject* go) {
        return std::string(go->activeSelf() ? "on" : "off") +
               (go->GetComponent<engine::BoxCollider2D>()->enabled() ? " hit" : " nohit") +
               (go->GetComponent<engine::Animator>()->GetBool("Run") ? " run" : "");
    };

    switcher->SetActive(true, "Run");
    EXPECT_EQ(state(first) + " / " + state(second), "on hit run / off nohit");
    // No animator flag is named here, so Run stays set on the first object although it is now
    // hidden.
    switcher->SetActive(false);
    EXPECT_EQ(state(first) + " / " + state(second), "off nohit run / on hit");
    // With this off, switching to false hides the first group without bringing back the second, so
    // both end up hidden.
    switcher->activate_objectsDeactivate = false;
    switcher->SetActive(true);
    switcher->SetActive(false);
    EXPECT_EQ(state(first) + " / " + state(second), "off nohit run / off nohit");

    switcher->activate_objectsDeactivate = true;
    switcher->SetActive(true);
    // Only the colliders and the Run flag follow the call: the first object stays visible but
    // takes no hits, the second stays hidden with its collider on.
    switcher->AnimationSetActive(false, "Run"); // shown as they are
    EXPECT_EQ(state(first) + " / " + state(second), "on nohit / off hit");

    // The first group is faded to an alpha of 0.4 instead of being hidden and loses only its
    // collider; switching back to true restores full white.
    switcher->SetActiveAndDeactivateWithTransparency(false, 0.4f);
    EXPECT_EQ(state(first) + " / " + state(second), "on nohit / on hit");
    EXPECT_EQ(first->GetComponent<engine::SpriteRenderer>()->color, (engine::Color{1, 1, 1, 0.4f}));
    switcher->SetActiveAndDeactivateWithTransparency(true, 0.4f);
    EXPECT_EQ(first->GetComponent<engine::SpriteRenderer>()->color, engine::Color::white());
    EXPECT_EQ(state(second), "off nohit");

    // Recolouring reaches single sprites and a panel's direct children only.
    GameObject* panel = Create("Panel");
    GameObject* child = make("Child");
    child->transform()->SetParent(panel->transform());
    GameObject* grandchild = make("Grandchild");
    // One level deeper than the recolouring goes, so this sprite has to stay white.
    grandchild->transform()->SetParent(child->transform());
    auto* recolor = Create("Recolor")->AddComponent<SpriteGroupRecoloringHelper>();
    recolor->singleSprites = {first};
    recolor->spritePanel = {panel};
    recolor->SetColor(engine::Color::red());
    EXPECT_EQ(first->GetComponent<engine::SpriteRenderer>()->color, engine::Color::red());
    EXPECT_EQ(child->GetComponent<engine::SpriteRenderer>()->color, engine::Color::red());
    EXPECT_EQ(grandchild->GetComponent<engine::SpriteRenderer>()->color, engine::Color::white());
}

TEST_F(LayoutTest, LinksOpenOnlyWebAndMailAddresses) {
    for (const char* ok : {"https://vellora.example/privacy", "HTTP://x.example", "mailto:help@vellora.example"})
        EXPECT_TRUE(TextLinkHelper::IsOpenable(ok)) << ok;
    for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "intent://x", "http:/x", "", "ftp://x"})
        EXPECT_FALSE(TextLinkHelper::IsOpenable(bad)) << bad;

    // A label is 1000 pixels wide around x 540 and so reaches from 40 to 1040, with the short word
    // in its middle. A tap at x 60 hits the label but not the link.
    auto label = [&](const char* name, Vec2 at, const std::string& url) {
        RectTransform* rt = Rect(name, {1000, 200});
        rt->SetAnchoredPosition(at);
        auto* text = rt->gameObject()->AddComponent<engine::Text>();
        text->text = "<link=\"" + url + "\">OPEN</link>";
        text->fontSize = 100;
        text->alignment = engine::TextAnchor::MiddleCenter;
        rt->gameObject()->AddComponent<TextLinkHelper>();
    };
    // The labels lie 600 pixels apart and are 200 high, so a tap on one cannot reach the other.
    label("Web", {0, 300}, "https://vellora.example/terms");
    label("File", {0, -300}, "file:///etc/passwd");
    Tap({540, 960 + 300});
    Tap({60, 960 + 300}); // beside the link
    Tap({540, 960 - 300});
    // Three taps open one address: the one beside the word does nothing, and the file link is
    // refused and its address written to the log.
    EXPECT_EQ(platform().openedUrls, (std::vector<std::string>{"https://vellora.example/terms"}));
    EXPECT_TRUE(logs().Contains("file:///etc/passwd"));
}

} // namespace
} // namespace vellora
