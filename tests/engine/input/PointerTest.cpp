#include <gtest/gtest.h>

#include "engine/input/BoxCollider2D.h"
#include "engine/ui/Button.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/input/CircleCollider2D.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/input/Input.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/ScrollRect.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/Text.h"
#include "support/EngineTest.h"

using namespace vellora::engine;
using Lines = std::vector<std::string>;

namespace {

// Writes every pointer call it gets, with its object's name.
class Recorder : public Component, public PointerHandler {
public:
    Lines* log = nullptr;
    bool sawOverUI = false;
    void OnPointerDown(const PointerEventData&) override {
        sawOverUI = EventSystem::current()->IsPointerOverUI();
        log->push_back(name() + ".down");
    }
    void OnPointerUp(const PointerEventData&) override { log->push_back(name() + ".up"); }
    void OnPointerClick(const PointerEventData&) override { log->push_back(name() + ".click"); }
};

class PointerTest : public vellora::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        canvas = Create("Canvas")->AddComponent<Canvas>();
        GameObject* cam = Create("Camera");
        cam->transform()->SetPosition({0, 0, -20});
        cam->AddComponent<Camera>()->orthographicSize = 9.6f; // 100 pixels per unit
    }
    // A UI rectangle centred at a screen point.
    RectTransform* Box(const char* name, Vec2 centre, Vec2 size, Transform* parent = nullptr) {
        auto* rt = RectTransform::For(Create(name, parent ? parent : canvas->transform()));
        rt->SetSizeDelta(size);
        // On the canvas at a screen point; in a parent below its top centre.
        if (parent) rt->SetAnchors({0.5f, 1}, {0.5f, 1});
        rt->SetAnchoredPosition(parent ? centre : centre - Vec2{540, 960});
        rt->gameObject()->AddComponent<Image>();
        return rt;
    }
    Button* MakeButton(const char* name, Vec2 centre) {
        RectTransform* rt = Box(name, centre, {200, 100});
        auto* b = rt->gameObject()->AddComponent<Button>();
        b->onClick.AddListener([this, name] { log.push_back(std::string(name) + ".onClick"); });
        // A label over the button passes its presses on.
        RectTransform* label = RectTransform::For(Create("label", rt->transform()));
        label->SetAnchors({0, 0}, {1, 1});
        label->SetOffsets({0, 0}, {0, 0});
        label->gameObject()->AddComponent<Text>()->text = "Ok";
        return b;
    }
    Recorder* Thing(const char* name, Vec3 at, int order) {
        GameObject* go = Create(name);
        go->transform()->SetPosition(at);
        go->AddComponent<SpriteRenderer>()->sortingOrder = order;
        go->AddComponent<BoxCollider2D>();
        auto* r = go->AddComponent<Recorder>();
        r->log = &log;
        return r;
    }

    Canvas* canvas = nullptr;
    Lines log;
};

} // namespace

TEST_F(PointerTest, TapsReachTheNearestButtonOfTheTopmostTarget) {
    Button* ok = MakeButton("ok", {540, 960});
    Tap({540, 960});
    EXPECT_EQ(log, (Lines{"ok.onClick"}));

    // A later sibling lies on top and takes the taps on its part.
    Box("cover", {470, 960}, {100, 300});
    log.clear();
    Tap({470, 960});
    Tap({600, 960});
    EXPECT_EQ(log, (Lines{"ok.onClick"}));
    EXPECT_TRUE(EventSystem::current()->IsPointerOverUI({470, 960}));
    EXPECT_FALSE(EventSystem::current()->IsPointerOverUI({100, 100}));

    // Listeners are replaced, not piled up; a disabled button ignores clicks.
    ok->onClick.RemoveAllListeners();
    ok->onClick.AddListener([this] { log.push_back("replaced"); });
    log.clear();
    Tap({600, 960}, false); // the mouse clicks as well
    ok->interactable = false;
    Tap({600, 960});
    EXPECT_EQ(log, (Lines{"replaced"}));
}

TEST_F(PointerTest, ReleaseAwayFromThePressedElementIsNoClick) {
    RectTransform* a = Box("a", {300, 500}, {100, 100});
    auto* rec = a->gameObject()->AddComponent<Recorder>();
    rec->log = &log;
    PointerDown({300, 500});
    Step();
    PointerMove({700, 500});
    Step();
    PointerUp({700, 500});
    Step();
    EXPECT_EQ(log, (Lines{"a.down", "a.up"}));

    // Pressed elsewhere, released over it: nothing at all.
    log.clear();
    PointerDown({700, 500});
    Step();
    PointerUp({300, 500});
    Step();
    EXPECT_TRUE(log.empty());
}

TEST_F(PointerTest, ScrollViewDragMovesContentTakesThePressAndMasksItsCells) {
    RectTransform* view = Box("view", {540, 960}, {400, 400});
    view->gameObject()->AddComponent<RectMask2D>();
    auto* content = RectTransform::For(Create("content", view->transform()));
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 1200});
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    scroll->content = content;
    scroll->horizontal = false;
    // One cell in view, one far below the viewport's bottom (y 760 on screen).
    RectTransform* cell = Box("cell", {0, -100}, {200, 100}, content->transform());
    cell->gameObject()->AddComponent<Recorder>()->log = &log;
    Box("hidden", {0, -1000}, {200, 100}, content->transform())->gameObject()->AddComponent<Recorder>()->log = &log;

    EXPECT_EQ(EventSystem::current()->RaycastUI({540, 160}), nullptr); // masked away

    // Drag up by 200 over 8 frames, starting on the cell: the first 25 pixels
    // pass the threshold, the rest moves the content.
    PointerDown({540, 1060});
    Step();
    for (int i = 1; i <= 8; ++i) {
        PointerMove({540, 1060.0f + 25.0f * i});
        Step();
    }
    EXPECT_EQ(log, (Lines{"cell.down", "cell.up"}));
    const float moved = content->anchoredPosition().y;
    EXPECT_NEAR(moved, 175.0f, 0.01f);
    PointerUp({540, 1260});
    Step();
    EXPECT_EQ(log, (Lines{"cell.down", "cell.up"})); // no click after a drag
    // Released, it glides on and slows down.
    Step(4);
    const float glided = content->anchoredPosition().y;
    EXPECT_GT(glided, moved);
    Step(320);
    EXPECT_EQ(scroll->velocity, (Vec2{}));
    // It never leaves its range: the content's bottom stays at or below the view's.
    EXPECT_LE(content->anchoredPosition().y, 800.0f + 0.01f);
}

TEST_F(PointerTest, SceneObjectsGetDownUpAndClickOnTheTopmostCollider) {
    Thing("low", {0, 0, 0}, 1);
    Thing("high", {0.3f, 0, 0}, 5); // overlaps "low", drawn above it
    const Vec2 both = WorldToScreen({0.15f, 0, 0});
    EXPECT_EQ(both, (Vec2{555, 960}));
    Tap(both);
    EXPECT_EQ(log, (Lines{"high.down", "high.up", "high.click"}));

    // Same order: the newer one wins.
    Thing("newer", {0.15f, 0, 0}, 5);
    log.clear();
    Tap(both);
    EXPECT_EQ(log, (Lines{"newer.down", "newer.up", "newer.click"}));

    // Released off the object: up but no click; disabled colliders are passed by.
    log.clear();
    PointerDown(WorldToScreen({-0.4f, 0, 0}));
    Step();
    PointerUp(WorldToScreen({3, 3, 0}));
    Step();
    EXPECT_EQ(log, (Lines{"low.down", "low.up"}));
    log.clear();
    for (const char* n : {"high", "newer"})
        for (GameObject* go : SceneManager::GetActiveScene()->GetRootGameObjects())
            if (go->name() == n) go->GetComponent<BoxCollider2D>()->SetEnabled(false);
    Tap(both, false);
    EXPECT_EQ(log, (Lines{"low.down", "low.up", "low.click"}));
}

TEST_F(PointerTest, OnlyTheFirstFingerPressesSceneObjectsAndUIDoesNotHideThem) {
    Recorder* thing = Thing("thing", {0, 0, 0}, 0);
    GameObject* circle = Create("circle");
    circle->transform()->SetPosition({3, 0, 0});
    circle->transform()->SetLocalScale({2, 2, 1});
    circle->AddComponent<CircleCollider2D>(); // radius 0.5, scaled to 1
    circle->AddComponent<Recorder>()->log = &log;

    PointerDown(WorldToScreen({-3, 0, 0}), 0); // first finger, on nothing
    Step();
    PointerDown(WorldToScreen({0, 0, 0}), 1); // second finger, on the thing
    Step();
    PointerUp(WorldToScreen({0, 0, 0}), 1);
    PointerUp(WorldToScreen({-3, 0, 0}), 0);
    Step();
    EXPECT_TRUE(log.empty());

    Tap(WorldToScreen({3.9f, 0, 0}));
    EXPECT_EQ(log, (Lines{"circle.down", "circle.up", "circle.click"}));

    // Over a UI element the scene object still hears the press, and can tell.
    Box("hud", {540, 960}, {300, 300});
    log.clear();
    Tap(WorldToScreen({0, 0, 0}));
    EXPECT_EQ(log, (Lines{"thing.down", "thing.up", "thing.click"}));
    EXPECT_TRUE(thing->sawOverUI);
}

namespace {
// What Input said in each Update.
class InputProbe : public Component {
public:
    std::vector<TouchPhase> phases;
    std::vector<int> counts;
    float pinch = 1.0f;
    Vec2 pan;
    bool mouseDown = false;

protected:
    void Update() override {
        counts.push_back(Input::touchCount());
        if (Input::touchCount() > 0) phases.push_back(Input::GetTouch(0).phase);
        pinch *= Input::pinchRatio();
        pan += Input::panDelta();
        mouseDown |= Input::GetMouseButtonDown(0);
    }
};
} // namespace

TEST_F(PointerTest, TouchPhasesMouseAndGestures) {
    auto* probe = Create("probe")->AddComponent<InputProbe>();
    Step(); // started
    PointerDown({100, 100});
    Step();
    Step();
    PointerMove({130, 100});
    Step();
    PointerUp({130, 100});
    Step();
    Step();
    EXPECT_EQ(probe->phases, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Stationary, TouchPhase::Moved,
                                                      TouchPhase::Ended}));
    EXPECT_EQ(probe->counts.back(), 0);
    EXPECT_EQ(probe->pan, (Vec2{30, 0}));

    // The mouse is a pointer but no touch; its drag pans too.
    probe->counts.clear();
    probe->pan = {};
    Drag({500, 500}, {500, 400}, 4, false);
    EXPECT_TRUE(probe->mouseDown);
    EXPECT_EQ(probe->counts, (std::vector<int>(6, 0)));
    EXPECT_EQ(probe->pan, (Vec2{0, -100}));
    EXPECT_EQ(Input::mousePosition(), (Vec2{500, 400}));
    // A click where the pointer jumped to (a scripted tap) pans nothing.
    probe->pan = {};
    Tap({100, 1800}, false);
    Step();
    EXPECT_EQ(probe->pan, (Vec2{0, 0}));
    // The way to a click, made in the frame of the press (a scripted tap, a
    // fast hand), is no drag.
    probe->pan = {};
    PointerMove({100, 900}, 0, false);
    PointerDown({100, 900}, 0, false);
    Step();
    PointerUp({100, 900}, 0, false);
    Step();
    EXPECT_EQ(probe->pan, (Vec2{}));

    // Two fingers from 100 to 200 pixels apart zoom in twice; the wheel too.
    Pinch({540, 960}, 100, 200, 4);
    EXPECT_NEAR(probe->pinch, 2.0f, 1e-4f);
    probe->pinch = 1.0f;
    Wheel(2);
    Step();
    EXPECT_NEAR(probe->pinch, 1.21f, 1e-5f);
}
