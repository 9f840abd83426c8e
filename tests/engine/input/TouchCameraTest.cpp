#include <gtest/gtest.h>

#include "engine/input/DragPan.h"
#include "engine/input/GestureGate.h"
#include "engine/input/PinchZoom.h"
#include "engine/input/ViewConstraint.h"
#include "engine/render/Camera.h"
#include "engine/render/ScrollPlane.h"
#include "engine/scene/Transform.h"
#include "support/EngineTest.h"

using namespace vellora::engine;

namespace {

// A 1080 x 1920 camera with the controller's three parts over a plane of
// 32 x 52 units around the origin.
class TouchCameraTest : public vellora::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* go = Create("Camera");
        go->transform()->SetPosition({0, 0, -20});
        camera = go->AddComponent<Camera>();
        camera->orthographicSize = 20.0f;
        pinch = go->AddComponent<PinchZoom>();
        pinch->lowerBound = 9.0f;
        pinch->upperBound = 24.0f;
        pinch->zoomTarget = 20.0f;
        pan = go->AddComponent<DragPan>();
        constraint = go->AddComponent<ViewConstraint>();
        plane = Create("Plane")->AddComponent<ScrollPlane>();
        plane->SetEdges(-16, 16, -26, 26);
        constraint->plane = plane;
        PinchZoom::OnZoomChanged.Add(Create("Probe"), [this] { ++zoomNotes; });
    }
    Vec3 At() const { return camera->transform()->position(); }
    float HalfWidth() const { return camera->orthographicSize * 1080.0f / 1920.0f; }
    void ExpectInsidePlane() const {
        EXPECT_GE(At().x - HalfWidth(), -16.0f - 1e-3f);
        EXPECT_LE(At().x + HalfWidth(), 16.0f + 1e-3f);
        EXPECT_GE(At().y - camera->orthographicSize, -26.0f - 1e-3f);
        EXPECT_LE(At().y + camera->orthographicSize, 26.0f + 1e-3f);
    }

    Camera* camera = nullptr;
    PinchZoom* pinch = nullptr;
    DragPan* pan = nullptr;
    ViewConstraint* constraint = nullptr;
    ScrollPlane* plane = nullptr;
    int zoomNotes = 0;
};

TEST_F(TouchCameraTest, PinchAndDragKeepTheViewInsideThePlane) {
    Step();
    // Spread two fingers to three times their distance: zoomed in to the lower bound.
    Pinch({540, 960}, 100, 300, 8);
    RunFor(2.0);
    EXPECT_NEAR(camera->orthographicSize, 9.0f, 1e-3f);
    // Drag the world far to the left and down: the view stops at the plane's corner.
    for (int i = 0; i < 6; ++i) Drag({900, 1700}, {100, 200}, 8);
    ExpectInsidePlane();
    EXPECT_NEAR(At().x + HalfWidth(), 16.0f, 1e-3f);
    EXPECT_NEAR(At().y + camera->orthographicSize, 26.0f, 1e-3f);
    // Pressing on against the corner sets both flags; a frame without a correction clears them.
    PointerDown({900, 1700});
    Step();
    PointerMove({100, 200});
    Step();
    EXPECT_TRUE(constraint->reachedMaxX);
    EXPECT_TRUE(constraint->reachedMaxY);
    PointerUp({100, 200});
    Step();
    EXPECT_FALSE(constraint->reachedMaxX);

    // Pinch out past the upper bound: clamped, and still inside.
    Pinch({540, 960}, 400, 50, 8);
    RunFor(2.0);
    EXPECT_NEAR(camera->orthographicSize, 24.0f, 1e-3f);
    ExpectInsidePlane();
    EXPECT_EQ(At().z, -20.0f);
}

TEST_F(TouchCameraTest, DesktopWheelZoomsAndMouseDragPansButNotFromTheInterface) {
    Step();
    const int before = zoomNotes;
    Wheel(3); // away from the user: zoom in
    RunFor(2.0);
    EXPECT_NEAR(camera->orthographicSize, 20.0f / (1.1f * 1.1f * 1.1f), 1e-3f);
    EXPECT_GE(zoomNotes - before, 2 * 64); // every frame
    const float ppu = camera->pixelsPerUnit();
    Drag({540, 960}, {440, 960}, 5, false);
    EXPECT_NEAR(At().x, 100.0f / ppu, 1e-3f);

    // A shaking finger under the start distance leaves the view alone.
    const Vec3 still = At();
    Drag({540, 960}, {546, 963}, 3);
    EXPECT_EQ(At(), still);

    // Gestures starting over the interface do nothing, even once they leave it.
    GestureGate::startsOverUI = [] { return true; };
    Drag({540, 960}, {100, 960}, 8, false);
    Wheel(-3);
    RunFor(1.0);
    EXPECT_EQ(At(), still);
    EXPECT_NEAR(camera->orthographicSize, 20.0f / (1.1f * 1.1f * 1.1f), 1e-3f);

    // Without the finger switch a pinch leaves the target alone; an instant zoom does not.
    GestureGate::startsOverUI = {};
    pinch->fingerActive = false;
    Pinch({540, 960}, 100, 300, 8);
    RunFor(1.0);
    EXPECT_NEAR(pinch->zoomTarget, 20.0f / (1.1f * 1.1f * 1.1f), 1e-3f);
    const int notes = zoomNotes;
    pinch->SetInstantZoom(70.0f);
    EXPECT_EQ(camera->orthographicSize, 70.0f);
    EXPECT_EQ(zoomNotes, notes + 1);
}

TEST_F(TouchCameraTest, TheConstraintSetsAndClearsItsReachedFlags) {
    struct Case {
        const char* name;
        float left, right, bottom, top; // plane edges
        Vec2 camera;
        bool flagsBefore;
        Vec2 expected;
        bool reachedX, reachedY;
    };
    // The view is 22.5 x 40 units at size 20.
    const Case cases[] = {
        {"no correction clears both", -16, 16, -26, 26, {1, 2}, true, {1, 2}, false, false},
        {"past the right edge", -16, 16, -26, 26, {10, 0}, false, {4.75f, 0}, true, false},
        {"a correction of 0.05 sets nothing", -16, 16, -26, 26, {4.8f, 6.05f}, false, {4.75f, 6.0f}, false, false},
        {"a narrow plane centres and clears x", -5, 7, -26, 30, {-3, 40}, true, {1, 10}, false, true},
    };
    for (const Case& c : cases) {
        plane->SetEdges(c.left, c.right, c.bottom, c.top);
        constraint->reachedMaxX = constraint->reachedMaxY = c.flagsBefore;
        camera->transform()->SetPosition({c.camera.x, c.camera.y, -20});
        constraint->Apply();
        EXPECT_NEAR(At().x, c.expected.x, 1e-4f) << c.name;
        EXPECT_NEAR(At().y, c.expected.y, 1e-4f) << c.name;
        EXPECT_EQ(constraint->reachedMaxX, c.reachedX) << c.name;
        EXPECT_EQ(constraint->reachedMaxY, c.reachedY) << c.name;
    }
    // Without a plane nothing is kept and both flags clear.
    constraint->plane = nullptr;
    camera->transform()->SetPosition({100, 100, -20});
    constraint->Apply();
    EXPECT_EQ(At(), (Vec3{100, 100, -20}));
    EXPECT_FALSE(constraint->reachedMaxX);
    EXPECT_FALSE(constraint->reachedMaxY);
}

} // namespace
