/*
 * Drives the collider-based scene buttons with simulated taps and drags and checks when a click
 * runs and what it runs. The fixture supplies a camera whose scale turns world units into known
 * pixels, and buttons from Make report into the shared clicks list, which most tests compare at
 * the end. The tests go from refusing and accepting a tap, through the choice between callback and
 * named message, to the derived buttons that add a container, an icon or a disabled look.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Animator.h"
#include "engine/scene/MessageRegistry.h"
#include "engine/text/TextMesh.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"
#include "ui/WindowBase.h"
#include "ui/WindowManager.h"
#include "ui/buttons/ActionButtonHelper.h"
#include "ui/buttons/ButtonHandler.h"
#include "ui/buttons/ButtonMultiSpriteHandler.h"

namespace vellora {
namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

// A window without a panel of its own: counts as open, covers nothing.
class BareWindow : public WindowBase {};

// Answers the message a button sends by name.
class Receiver : public engine::Component {
public:
    int taps = 0;
    void OnTapped() { ++taps; }
};
// Registers at static initialisation, before a test body runs, because the button finds the method
// by its text name. The bool exists only to make the call happen at namespace scope, and the name
// must match the triggeredFunction set in the test.
[[maybe_unused]] const bool receiverMessages =
    engine::MessageRegistry::Register<Receiver>("OnTapped", &Receiver::OnTapped);

// The buttons live in the world and not on a canvas, so a tap reaches them through the camera and
// their collider.
class SceneButtonTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* cam = Create("Camera");
        cam->transform()->SetPosition({0, 0, -20});
        // The size is half the visible height: 1920 pixels over 2 x 9.6 units gives 100 pixels per
        // unit, so a collider one unit wide is 100 pixels wide on screen.
        cam->AddComponent<engine::Camera>()->orthographicSize = 9.6f; // 100 pixels per unit
    }

    // A 100 x 100 pixel button at the screen's centre.
    template <class B>
    B* Make(const char* name) {
        GameObject* go = Create(name);
        go->AddComponent<engine::BoxCollider2D>();
        auto* b = go->AddComponent<B>();
        // The callback keeps the pointer and not a copy of the text, so name has to outlive the
        // button; the tests pass string literals.
        b->SetClickFunction([this, name] { clicks.push_back(name); });
        return b;
    }
    // A UI picture over the left half of the button; returns its canvas.
    GameObject* CoverLeftHalf() {
        auto* canvas = Create("Canvas")->AddComponent<engine::Canvas>();
        auto* rt = engine::RectTransform::For(Create("Hud", canvas->transform()));
        rt->SetSizeDelta({100, 200});
        // Centred 50 pixels left of the middle and 100 wide, the picture spans x 440 to 540. The
        // button spans 490 to 590, so a tap at 520 is covered and one at 560 is not.
        rt->SetAnchoredPosition({-50, 0});
        rt->gameObject()->AddComponent<engine::Image>();
        return canvas->gameObject();
    }

    const Vec2 centre{540, 960};
    std::vector<std::string> clicks;
};

TEST_F(SceneButtonTest, OverlaysRefuseTapsUnlessIgnored) {
    struct Case {
        bool notActive, overUI, windowOpen, ignoreOverlays, clicks;
    };
    // Each reason to refuse stands alone once without and once with ignoreOverlays, which
    // overrides notActive as well. The last row shows that it also overrides all three together.
    const Case cases[] = {
        {false, false, false, false, true}, {true, false, false, false, false}, {false, true, false, false, false},
        {false, false, true, false, false}, {true, false, false, true, true},   {false, true, false, true, true},
        {false, false, true, true, true},   {true, true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.notActive << c.overUI << c.windowOpen << c.ignoreOverlays);
        std::vector<GameObject*> made{Create("WindowManager")};
        made[0]->AddComponent<WindowManager>();
        auto* window = Create("Window")->AddComponent<BareWindow>();
        auto* button = Make<ButtonHandler>("ship");
        made.push_back(window->gameObject());
        made.push_back(button->gameObject());
        // Sets only the field. SetActive(false) would switch the collider off too, and the tap
        // would then never reach the check under test.
        button->notActive = c.notActive;
        button->ignoreOverlays = c.ignoreOverlays;
        if (c.overUI) made.push_back(CoverLeftHalf());
        if (c.windowOpen) window->Open();
        clicks.clear();
        // 20 pixels left of the middle is still on the button, but under the picture in the cases
        // that have one.
        Tap(centre - Vec2{20, 0});
        EXPECT_EQ(clicks.size(), c.clicks ? 1u : 0u);
        EXPECT_FALSE(button->noGameObjectAboveBuffer);
        // Each case builds its own manager, window and button at the same place, so the old ones
        // go and a frame passes before the next case starts.
        for (GameObject* go : made) engine::Object::Destroy(go);
        Step();
    }
}

TEST_F(SceneButtonTest, WithoutAWindowManagerOnlyUiRefuses) {
    auto* button = Make<ButtonHandler>("ship");
    Tap(centre);
    CoverLeftHalf();
    Tap(centre - Vec2{20, 0});
    // One entry for two taps: the first went through although no manager exists, the second was
    // stopped by the picture.
    EXPECT_EQ(clicks, (std::vector<std::string>{"ship"}));
    EXPECT_FALSE(button->noGameObjectAboveBuffer);
}

TEST_F(SceneButtonTest, DragsUpToTenPixelsStillClick) {
    auto* look = Create("Look")->AddComponent<engine::Animator>();
    Make<ButtonHandler>("ship")->animator = look;
    // The limit is inclusive: a drag of 10 pixels clicks, one of 11 does not.
    for (float distance : {10.0f, 11.0f}) {
        PointerDown(centre);
        Step();
        PointerMove(centre + Vec2{distance, 0});
        Step();
        PointerUp(centre + Vec2{distance, 0});
        Step();
    }
    EXPECT_EQ(clicks, (std::vector<std::string>{"ship"}));
    // The drag that clicks logs one mousedown and three mouseups, the refused one a mousedown and
    // two mouseups, so a click that runs sends one mouseup more.
    EXPECT_EQ(look->triggerLog, (std::vector<std::string>{"mousedown", "mouseup", "mouseup", "mouseup", "mousedown",
                                                          "mouseup", "mouseup"}));

    // A press over UI has no press to click with, even released beside the UI.
    CoverLeftHalf();
    PointerDown(centre - Vec2{20, 0});
    Step();
    PointerUp(centre + Vec2{20, 0});
    Step();
    EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(SceneButtonTest, ClicksRunTheCallbackElseTheNamedMessage) {
    auto* button = Make<ButtonHandler>("ship");
    auto* receiver = Create("Receiver")->AddComponent<Receiver>();
    button->triggeredGO = receiver->gameObject();
    button->triggeredFunction = "OnTapped";
    Tap(centre);
    EXPECT_EQ(receiver->taps, 0); // the callback alone
    // Passing null removes the callback, which is what lets the next tap fall through to the
    // message.
    button->SetClickFunction(nullptr);
    Tap(centre);
    EXPECT_EQ(receiver->taps, 1);
    // A name that was never registered makes the tap do nothing; the receiver's count stays at 1.
    button->triggeredFunction = "NoSuchMethod";
    Tap(centre);
    EXPECT_EQ(receiver->taps, 1);
    EXPECT_EQ(clicks, (std::vector<std::string>{"ship"}));
}

TEST_F(SceneButtonTest, SetActiveSwitchesTheColliderAndTheHelpersContainer) {
    auto* helper = Make<ActionButtonHelper>("action");
    helper->container = Create("Container");
    auto* collider = helper->GetComponent<engine::BoxCollider2D>();

    // Through the base the container is left alone.
    ButtonHandler* asHandler = helper;
    // Which SetActive runs depends on the pointer's declared type, so code that holds a
    // ButtonHandler* switches the collider and notActive but leaves the helper's container
    // showing.
    asHandler->SetActive(false);
    EXPECT_FALSE(collider->enabled());
    EXPECT_TRUE(helper->notActive);
    EXPECT_TRUE(helper->container->activeSelf());
    EXPECT_TRUE(helper->gameObject()->activeSelf()); // still shown
    Tap(centre);
    EXPECT_TRUE(clicks.empty());

    helper->SetActive(false);
    EXPECT_FALSE(helper->container->activeSelf());
    // With true as second argument the call also switches the button back on, container and
    // collider included. The new callback replaces the one from Make, so only "new" is recorded
    // below.
    helper->SetClickFunction([this] { clicks.push_back("new"); }, true);
    EXPECT_TRUE(helper->container->activeSelf());
    EXPECT_TRUE(collider->enabled());
    Tap(centre);
    EXPECT_EQ(clicks, (std::vector<std::string>{"new"}));

    // The icon: a sprite of the name shown already, or none, changes nothing.
    auto* icon = Create("Icon")->AddComponent<engine::SpriteRenderer>();
    helper->iconSprite = icon;
    const engine::Sprite* bananas = engine::Sprite::Get("bananas_symbol");
    helper->SetIconSprite(bananas);
    helper->SetIconSprite(nullptr);
    EXPECT_EQ(icon->sprite, bananas);
    // Since SetIconSprite ignores null, emptying the icon takes this separate call.
    helper->ResetIcon();
    EXPECT_EQ(icon->sprite, nullptr);
}

TEST_F(SceneButtonTest, ADisabledMultiSpriteButtonRunsItsDisabledCallback) {
    auto* button = Make<ButtonMultiSpriteHandler>("next");
    button->container = Create("Container");
    button->buttonRenderer = button->gameObject()->AddComponent<engine::SpriteRenderer>();
    button->title = Create("Title")->AddComponent<engine::TextMesh>();
    const engine::Sprite* on = engine::Sprite::Get("button_green");
    const engine::Sprite* off = engine::Sprite::Get("button_grey");
    // The closing false starts the button disabled: grey sprite, red title and the second
    // callback. It still takes taps in that state, unlike after SetActive(false), which sets
    // notActive.
    button->Init(
        "NEXT", [this] { clicks.push_back("next map"); }, [this] { clicks.push_back("locked"); }, on, off,
        engine::Color::black(), engine::Color::red(), true, false);
    EXPECT_EQ(button->title->text, "NEXT");
    EXPECT_EQ(button->buttonRenderer->sprite, off);
    EXPECT_EQ(button->title->color, engine::Color::red());
    Tap(centre);
    button->Enabled(true);
    Tap(centre);
    EXPECT_EQ(clicks, (std::vector<std::string>{"locked", "next map"}));

    // A missing sprite keeps the current one and says so.
    button->enabledSprite = nullptr;
    // Disabling first puts the grey sprite up, so the check after enabling can tell a kept sprite
    // from a replaced one.
    button->Enabled(false);
    button->Enabled(true);
    EXPECT_EQ(button->buttonRenderer->sprite, off);
    EXPECT_TRUE(logs().Contains("Enabled sprite for button is missing."));
    EXPECT_FALSE(logs().Contains("Disabled sprite for button is missing."));

    button->SetActive(false);
    EXPECT_FALSE(button->container->activeSelf());
    EXPECT_TRUE(button->notActive);
}

} // namespace
} // namespace vellora
