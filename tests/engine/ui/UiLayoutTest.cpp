#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenSpace.h"
#include "engine/text/Text.h"
#include "engine/text/TextMesh.h"
#include "support/EngineTest.h"

using namespace vellora::engine;

namespace {

class UiLayoutTest : public vellora::test::EngineTest {
protected:
    // A 1000 x 500 rectangle centred on the origin, outside any canvas.
    RectTransform* Parent() {
        auto* p = RectTransform::For(Create("Parent"));
        p->SetSizeDelta({1000, 500});
        return p;
    }
    static void ExpectCorners(RectTransform* rt, Vec2 min, Vec2 max) {
        Vec3 c[4];
        rt->GetWorldCorners(c);
        EXPECT_FLOAT_EQ(c[0].x, min.x);
        EXPECT_FLOAT_EQ(c[0].y, min.y);
        EXPECT_FLOAT_EQ(c[2].x, max.x);
        EXPECT_FLOAT_EQ(c[2].y, max.y);
    }
};

} // namespace

TEST_F(UiLayoutTest, AnchorsOffsetsAndPivotsPlaceTheRectangle) {
    struct Case {
        const char* what;
        Vec2 anchorMin, anchorMax, pivot, sizeDelta, position;
        Vec2 min, max; // world corners expected
    };
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 60}, {0, 0}, {-50, -30}, {50, 30}},
        {"top right corner", {1, 1}, {1, 1}, {1, 1}, {200, 100}, {-20, -10}, {280, 140}, {480, 240}},
        {"stretched, inset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-40, -60}, {-10, -10}, {-490, -230}, {470, 210}},
        {"right of the parent", {1.2f, 0.5f}, {1.2f, 0.5f}, {0, 0.5f}, {100, 50}, {0, 0}, {700, -25}, {800, 25}},
        {"left of it, full height", {-0.5f, 0}, {0, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {-1000, -250}, {-500, 250}},
        {"pivot bottom left", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100}, {0, 0}, {0, 0}, {100, 100}},
        {"pivot off centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.25f, 0.75f}, {100, 100}, {0, 0}, {-25, -75}, {75, 25}},
    };
    RectTransform* parent = Parent();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* rt = RectTransform::For(Create(c.what, parent->transform()));
        rt->SetAnchors(c.anchorMin, c.anchorMax);
        rt->SetPivot(c.pivot);
        rt->SetSizeDelta(c.sizeDelta);
        rt->SetAnchoredPosition(c.position);
        ExpectCorners(rt, c.min, c.max);
    }
}

TEST_F(UiLayoutTest, OffsetsFollowTheParentLazilyAndDirectMovesAreKept) {
    RectTransform* parent = Parent();
    auto* child = RectTransform::For(Create("child", parent->transform()));
    child->SetAnchors({0, 0}, {1, 1});
    child->SetOffsets({10, 20}, {-30, -40});
    ExpectCorners(child, {-490, -230}, {470, 210});
    EXPECT_EQ(child->offsetMin(), (Vec2{10, 20}));
    EXPECT_EQ(child->offsetMax(), (Vec2{-30, -40}));

    // The parent grows and moves: the child keeps its insets.
    parent->SetSizeDelta({600, 300});
    parent->SetAnchoredPosition({100, 0});
    ExpectCorners(child, {-190, -130}, {370, 110});

    // Moving the transform itself moves the anchored position with it.
    Vec3 p = child->transform()->localPosition();
    child->transform()->SetLocalPosition({p.x + 5, p.y, p.z});
    EXPECT_EQ(child->anchoredPosition(), (Vec2{-5, -10}));
    ExpectCorners(child, {-185, -130}, {375, 110});
}

TEST_F(UiLayoutTest, CanvasIsTheScreenInReferenceUnits) {
    auto* canvas = Create("Canvas")->AddComponent<Canvas>();
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.0f);
    auto* full = RectTransform::For(Create("Full", canvas->transform()));
    full->SetAnchors({0, 0}, {1, 1});
    full->SetOffsets({0, 0}, {0, 0});
    // Overlay canvases live in screen pixels, origin bottom left.
    ExpectCorners(full, {0, 0}, {1080, 1920});
}

namespace {
class TallScreenTest : public vellora::test::EngineTest {
public:
    TallScreenTest() {
        screenWidth = 540;
        screenHeight = 1080;
    }
};
} // namespace

TEST_F(TallScreenTest, ScaleFactorMatchesWidthOrHeight) {
    auto* canvas = Create("Canvas")->AddComponent<Canvas>();
    canvas->matchWidthOrHeight = 0.0f;
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 0.5f);
    canvas->matchWidthOrHeight = 1.0f;
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1080.0f / 1920.0f);
    const RectTransform::Rect r = canvas->rectTransform()->rect();
    EXPECT_FLOAT_EQ(r.height, 1920.0f);
    EXPECT_FLOAT_EQ(r.width, 540.0f / (1080.0f / 1920.0f));
}

TEST_F(UiLayoutTest, GridLaysOutAgainWhenChildrenChange) {
    auto* content = RectTransform::For(Create("Content"));
    content->SetSizeDelta({400, 300}); // top left corner at (-200, 150)
    auto* grid = content->gameObject()->AddComponent<GridLayoutGroup>();
    grid->cellSize = {100, 50};
    grid->spacing = {10, 5};
    grid->padding = {20, 0, 30, 0};
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 3;
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(RectTransform::For(Create("cell", content->transform())));

    // Cell 4: column 1, row 1.
    ExpectCorners(cells[4], {-200 + 20 + 110, 150 - 30 - 55 - 50}, {-200 + 20 + 110 + 100, 150 - 30 - 55});
    EXPECT_EQ(grid->rows(), 2);

    cells[1]->gameObject()->SetActive(false); // cell 4 moves up to column 0
    ExpectCorners(cells[4], {-180, 150 - 30 - 55 - 50}, {-80, 150 - 30 - 55});

    auto* added = RectTransform::For(Create("added", content->transform()));
    ExpectCorners(added, {-180 + 110, 15}, {-180 + 210, 65});

    grid->cellSize = {80, 40};
    ExpectCorners(cells[0], {-180, 80}, {-100, 120});

    grid->constraint = GridLayoutGroup::Constraint::Flexible; // as many 80-wide columns as fit: 4
    ExpectCorners(added, {-180 + 0, 80 - 45}, {-100, 80 - 5});
    EXPECT_EQ(grid->columns(), 4);
}

TEST_F(UiLayoutTest, LabelsLayOutHeadlessWithTheEstimateAndFindTheirLinks) {
    auto* canvas = Create("Canvas")->AddComponent<Canvas>();
    auto* rt = RectTransform::For(Create("Label", canvas->transform()));
    rt->SetSizeDelta({1000, 100});
    auto* label = rt->gameObject()->AddComponent<Text>();
    label->fontSize = 40;
    label->text = "Open the <link=\"shop\">shop</link> now";
    // The estimate: 0.55 x 40 per character.
    EXPECT_FLOAT_EQ(label->preferredWidth(), 0.55f * 40 * 17);
    EXPECT_FLOAT_EQ(label->preferredHeight(), 1.2f * 40);

    // The rectangle's top left is at (40, 1010) on the screen; "shop" starts
    // after 9 characters.
    const std::string* link = label->LinkAt({40 + 22 * 10 + 5, 1010 - 10, 0});
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(*link, "shop");
    EXPECT_EQ(label->LinkAt({40 + 5, 1010 - 10, 0}), nullptr);
    EXPECT_NE(label->LinkAtScreenPoint({40 + 22 * 12, 1010 - 30}), nullptr);
}

TEST_F(UiLayoutTest, CameraCanvasesLieInTheWorldInFrontOfTheirCamera) {
    GameObject* camObject = Create("Camera");
    camObject->transform()->SetPosition({10, 5, -20});
    auto* cam = camObject->AddComponent<Camera>();
    cam->orthographicSize = 9.6f;
    auto* canvas = Create("HUD")->AddComponent<Canvas>();
    canvas->renderMode = Canvas::RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = cam;
    auto* icon = RectTransform::For(Create("icon", canvas->transform()));
    icon->SetAnchors({1, 1}, {1, 1});
    icon->SetPivot({1, 1});
    icon->SetSizeDelta({100, 100});
    // The top right corner of the view, where world objects can fly to.
    Vec3 c[4];
    icon->GetWorldCorners(c);
    EXPECT_NEAR(c[2].x, 10 + 5.4f, 1e-4f);
    EXPECT_NEAR(c[2].y, 5 + 9.6f, 1e-4f);
    EXPECT_NEAR(c[0].x, 10 + 5.4f - 1.0f, 1e-4f); // 100 pixels: one world unit here
    EXPECT_FLOAT_EQ(c[2].z, -10.0f);

    // The camera moves and zooms: by the next frame the canvas follows, and
    // its elements' transforms tell the new place.
    camObject->transform()->SetPosition({0, 0, -20});
    cam->orthographicSize = 4.8f;
    Step();
    const Vec3 corner = icon->transform()->TransformPoint({0, 0, 0}); // the pivot: top right
    EXPECT_NEAR(corner.x, 2.7f, 1e-4f);
    EXPECT_NEAR(corner.y, 4.8f, 1e-4f);
}

// An overlay's element, a camera canvas's element and a world object seen
// from each other's spaces meet on the screen.
TEST_F(UiLayoutTest, PointsOfOneSpaceAreSeenFromAnotherThroughTheScreen) {
    GameObject* camObject = Create("Camera");
    camObject->transform()->SetPosition({10, 5, -20});
    auto* cam = camObject->AddComponent<Camera>();
    cam->orthographicSize = 9.6f; // 100 pixels a unit
    auto* overlay = Create("Overlay")->AddComponent<Canvas>();
    auto* other = Create("OtherOverlay")->AddComponent<Canvas>();
    auto* placed = Create("Placed")->AddComponent<Canvas>();
    placed->renderMode = Canvas::RenderMode::ScreenSpaceCamera;
    placed->worldCamera = cam;
    RectTransform* icon = RectTransform::For(Create("icon", overlay->transform()));
    icon->SetAnchors({1, 1}, {1, 1});
    icon->SetSizeDelta({100, 100});
    icon->SetAnchoredPosition({-50, -50}); // its centre 50 pixels inside the top right corner
    Transform* inOther = Create("inOther", other->transform())->transform();
    Transform* inPlaced = Create("inPlaced", placed->transform())->transform();
    Transform* inWorld = Create("inWorld")->transform();

    const Vec3 centre = ScreenSpace::CentreOf(icon->gameObject());
    EXPECT_EQ(centre.xy(), (Vec2{1030, 1870}));
    EXPECT_EQ(ScreenSpace::CanvasOf(icon->transform()), overlay);
    EXPECT_EQ(ScreenSpace::CanvasOf(inWorld), nullptr);
    EXPECT_TRUE(ScreenSpace::SameSpace(icon->transform(), inOther));
    EXPECT_TRUE(ScreenSpace::SameSpace(inPlaced, inWorld));
    EXPECT_FALSE(ScreenSpace::SameSpace(icon->transform(), inWorld));
    EXPECT_EQ(ScreenSpace::Convert(centre, icon->transform(), inOther), centre);

    // In the camera's world: 4.9 units right and 9.1 up of the camera.
    const Vec3 seen = ScreenSpace::Convert(centre, icon->transform(), inWorld);
    EXPECT_NEAR(seen.x, 10 + 4.9f, 1e-4f);
    EXPECT_NEAR(seen.y, 5 + 9.1f, 1e-4f);
    const Vec3 back = ScreenSpace::Convert(seen, inPlaced, icon->transform());
    EXPECT_NEAR(back.x, 1030, 1e-2f);
    EXPECT_NEAR(back.y, 1870, 1e-2f);
}

// A figure with its unit on a label too narrow for it stays on one line,
// laid out smaller until it fits; one that fits keeps its size.
TEST_F(UiLayoutTest, AShrinkingLabelKeepsItsFigureOnOneLineInsideTheBox) {
    auto* label = Create("Pile")->AddComponent<TextMesh>();
    label->fontSize = 0.28f;
    label->size = {0.6f, 0.36f};
    label->text = "426.01 k";
    EXPECT_GT(label->Layout()->lineCount, 1); // wrapped between value and unit
    label->shrinkToFit = true;
    const auto& narrow = label->Layout();
    EXPECT_EQ(narrow->lineCount, 1);
    EXPECT_LE(narrow->width, label->size.x * TextMesh::kLayoutUnitsPerWorldUnit + 0.01f);
    label->size = {4.0f, 0.36f};
    const float wide = label->Layout()->width;
    label->shrinkToFit = false;
    EXPECT_FLOAT_EQ(label->Layout()->width, wide); // room enough: the same size
}
