/*
 * Checks, with simulated touches and hand-stepped frames, how ButtonScale shrinks a button under
 * the finger and how CustomToggleUI flips its state and its two pictures. The fixture puts one
 * canvas in the scene, and Make hangs a configured button on it at the point the tests touch. A
 * pointer call is followed by a Step before its effect on the scale is read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/media/AudioManager.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"
#include "ui/buttons/ButtonScale.h"
#include "ui/buttons/CustomToggleUI.h"

namespace vellora {
namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

class ButtonScaleTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        canvas = Create("Canvas")->AddComponent<engine::Canvas>();
    }
    // A 300 x 150 button at the screen's centre, set up before it is enabled.
    template <class B, class F>
    B* Make(F setUp) {
        GameObject* go = Create("Button", canvas->transform());
        // Inactive while setUp runs, so values such as xInverted are in place when the button is
        // switched on; the mirrored test can therefore read an x scale of -1 before it steps a
        // frame.
        go->SetActive(false);
        engine::RectTransform::For(go)->SetSizeDelta({300, 150});
        go->AddComponent<engine::Image>();
        auto* button = go->AddComponent<B>();
        setUp(*button);
        go->SetActive(true);
        return button;
    }
    Vec3 Scale(engine::Component* c) const { return c->transform()->localScale(); }

    engine::Canvas* canvas = nullptr;
    const Vec2 centre{540, 960};
};

TEST_F(ButtonScaleTest, AQuickTapPlaysTheWholePressAndEndsOnTheRestScale) {
    auto* button = Make<ButtonScale>([](ButtonScale&) {});
    EXPECT_FLOAT_EQ(button->clickScale, ButtonScale::kMid);
    PointerDown(centre);
    Step();
    // The frame that takes the press still shows the rest scale; the shrinking shows in the frames
    // after it.
    EXPECT_EQ(Scale(button), Vec3::one());
    Step(2);
    PointerUp(centre); // delivered 0.047 s into the press
    Step();
    const float atRelease = Scale(button).x;
    EXPECT_LT(atRelease, 1.0f);
    EXPECT_GT(atRelease, ButtonScale::kMid);

    // It still sinks all the way, then comes straight back.
    std::vector<float> seen;
    // Sixteen frames of 1/64 s, a quarter of a second, have to hold both the rest of the way down
    // and the return.
    for (int i = 0; i < 16; ++i) {
        Step();
        seen.push_back(Scale(button).x);
    }
    EXPECT_EQ(*std::min_element(seen.begin(), seen.end()), ButtonScale::kMid);
    EXPECT_EQ(Scale(button), Vec3::one());
    EXPECT_FALSE(button->IsRunning(button->animationRoutine));
}

TEST_F(ButtonScaleTest, AMirroredExtraHighButtonPressesToItsMirroredDepth) {
    auto* button = Make<ButtonScale>([](ButtonScale& b) {
        b.xInverted = true;
        b.travelDistance = ButtonScale::TravelDistance::ExtraHigh;
    });
    EXPECT_EQ(Scale(button), (Vec3{-1, 1, 1}));
    PointerDown(centre);
    Step(12);
    // The depth of 0.75 applies to all three axes and mirroring only turns the sign of x, so -1
    // becomes -0.75.
    EXPECT_EQ(Scale(button), (Vec3{-0.75f, 0.75f, 0.75f}));

    // Leaving the app puts it back at rest; the release then changes nothing.
    Pause();
    EXPECT_EQ(Scale(button), (Vec3{-1, 1, 1}));
    Resume();
    PointerUp(centre);
    Step(12);
    EXPECT_EQ(Scale(button), (Vec3{-1, 1, 1}));

    // Static buttons jump.
    button->animationFlow = ButtonScale::AnimationFlow::Static;
    PointerDown(centre);
    Step();
    EXPECT_EQ(Scale(button), (Vec3{-0.75f, 0.75f, 0.75f}));
    PointerUp(centre);
    Step();
    EXPECT_EQ(Scale(button), (Vec3{-1, 1, 1}));
}

TEST_F(ButtonScaleTest, TheToggleCallsBackAfterItFlipped) {
    AudioManager::Init();
    std::vector<bool> heard;
    CustomToggleUI* toggle = nullptr;
    toggle = Make<CustomToggleUI>([&](CustomToggleUI& t) {
        t.OnSwitch = Create("On", t.transform());
        t.OffSwitch = Create("Off", t.transform());
        t.onClick.AddListener([&] { heard.push_back(false); }); // replaced by Init
    });
    // The callback asks the toggle for its state instead of being handed it, so a tap on a toggle
    // that starts on records false only if the flip came first.
    toggle->Init([&] { heard.push_back(toggle->IsOn()); }, true);
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(toggle->OnSwitch->activeSelf());
    EXPECT_FALSE(toggle->OffSwitch->activeSelf());

    Tap(centre);
    // A single entry also shows that the listener from the set-up is gone, as it would have added
    // a second false.
    EXPECT_EQ(heard, (std::vector<bool>{false}));
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_FALSE(toggle->OnSwitch->activeSelf());
    EXPECT_TRUE(toggle->OffSwitch->activeSelf());
    EXPECT_EQ(audio().playLog().back().clip, "ToggleSwitch");
    Tap(centre);
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
}

} // namespace
} // namespace vellora
