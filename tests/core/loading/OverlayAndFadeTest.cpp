/*
 * Checks the busy overlay, which hides itself after a given time, and the black fade, which runs
 * its actions while the screen is dark. Both live under one canvas that the fixture builds, and
 * the tests drive them frame by frame. For the fade, Journal steps the engine and records what the
 * image showed and when the transition sound started, while the actions passed in note their own
 * time and the alpha they saw. The tests then compare these records with the expected timeline of
 * 0.25 s in, 0.1 s dark and 0.25 s out.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/loading/BlackScreenAnimation.h"
#include "core/loading/FullScreenLoadingAnimation.h"
#include "core/media/AudioManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "support/EngineTest.h"

namespace vellora {
namespace {

class OverlayAndFadeTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto* canvas = Create("Canvas")->AddComponent<engine::Canvas>();
        busy = Create("Busy", canvas->transform())->AddComponent<FullScreenLoadingAnimation>();
        busy->fullScreenPanel = Create("Panel", busy->transform());
        // Starts hidden, so that shown() can become true only through Activate.
        busy->fullScreenPanel->SetActive(false);

        engine::GameObject* fadeObject = Create("Fade", canvas->transform());
        image = fadeObject->AddComponent<engine::Image>();
        image->SetEnabled(false);
        fade = fadeObject->AddComponent<BlackScreenAnimation>();
        // The fade plays its sound through AudioManager. Init also starts the main theme, which is
        // why Journal filters the play log by clip name.
        AudioManager::Init();
    }

    // What each frame showed, and when the actions and the sound came.
    struct Frame {
        bool on;
        float alpha;
    };
    // Steps through the given time and returns one entry for each frame, taken after the step:
    // frames[0] is the state at kDt, and 1.0 s gives 64 entries. The log is emptied every frame,
    // so a sound is noted once, with the time of the frame that started it.
    std::vector<Frame> Journal(double seconds) {
        std::vector<Frame> frames;
        for (int i = 0; i < static_cast<int>(seconds / kDt); ++i) {
            Step();
            frames.push_back({image->enabled(), image->color.a});
            for (const auto& play : audio().playLog())
                if (play.clip == "ScreenTransition") soundAt.push_back(engine::Time::time());
            audio().ClearLog();
        }
        return frames;
    }

    FullScreenLoadingAnimation* busy = nullptr;
    engine::Image* image = nullptr;
    BlackScreenAnimation* fade = nullptr;
    // Engine times in seconds, comparable with soundAt below.
    std::vector<double> actionAt;
    std::vector<float> alphaAtAction;
    std::vector<double> soundAt;
    std::vector<std::string> ran;
};

TEST_F(OverlayAndFadeTest, ANewActivateReplacesThePendingHide) {
    busy->Activate(0.0f);
    busy->Activate(3.0f);
    // One frame short of the limit the panel must still show. The two steps after it cross the
    // limit with a frame to spare.
    RunFor(3.0 - kDt);
    EXPECT_TRUE(busy->shown());
    Step(2);
    EXPECT_FALSE(busy->shown());

    busy->Activate(3.0f);
    // Zero means no time limit, and the hide pending from the call before must go with it, or the
    // panel would vanish after 3 s.
    busy->Activate(0.0f);
    RunFor(5.0);
    EXPECT_TRUE(busy->shown());
    busy->Activate(1.0f);
    busy->Deactivate();
    EXPECT_FALSE(busy->shown());
    busy->Activate(0.0005f); // no time limit below a millisecond
    RunFor(1.0);
    EXPECT_TRUE(busy->shown());
}

TEST_F(OverlayAndFadeTest, TheFadeRunsItsActionsOnceWhileDarkThenTheSoundAndClearsAgain) {
    fade->RunAnimation({[this] {
        actionAt.push_back(engine::Time::time());
        alphaAtAction.push_back(image->color.a);
    }});
    EXPECT_TRUE(fade->running());
    const std::vector<Frame> frames = Journal(1.0);
    // Half way into the fade in: half dark.
    EXPECT_FLOAT_EQ(frames[7].alpha, 0.5f);
    ASSERT_EQ(actionAt.size(), 1u);
    EXPECT_EQ(alphaAtAction[0], 1.0f);
    // Exact equality works because 1/64 has an exact binary form: sixteen frames add up to 0.25
    // without rounding.
    EXPECT_DOUBLE_EQ(actionAt[0], 0.25);
    ASSERT_EQ(soundAt.size(), 1u);
    // 0.1 s is 6.4 frames, so the sound can come only on a frame near that time; hence the
    // tolerance of one frame.
    EXPECT_NEAR(soundAt[0] - actionAt[0], 0.1, kDt + 1e-9);
    // Clear again after the fade out, and switched off.
    EXPECT_FALSE(fade->running());
    EXPECT_NEAR(image->color.a, 0.0f, 1.0f / 16);
    const auto lastOn = std::find_if(frames.rbegin(), frames.rend(), [](const Frame& f) { return f.on; });
    // The search runs backwards, so rend() - lastOn counts the frames up to and including the last
    // one with the image on. If the image had never been on, the count would be 0 and the check
    // would fail.
    EXPECT_NEAR((frames.rend() - lastOn) * kDt, 0.25 + 0.1 + 0.25, 2 * kDt);
}

TEST_F(OverlayAndFadeTest, ARestartDropsTheOldActionsAndAnOptionalFadeWaitsItsTurn) {
    fade->RunAnimation({[this] { ran.push_back("first"); }});
    // Half of the fade in: the first action is not due until 0.25 s, so the restart must drop it
    // before it ever ran.
    RunFor(0.125);
    fade->RunAnimation({[this] { ran.push_back("second"); }});
    EXPECT_EQ(image->color.a, 0.0f); // from transparent again
    fade->RunAnimationOptional();    // refused: a fade runs
    RunFor(2.0);
    EXPECT_EQ(ran, (std::vector<std::string>{"second"}));
    EXPECT_FALSE(fade->running());

    // Idle, the optional fade runs without actions.
    fade->RunAnimationOptional();
    EXPECT_TRUE(fade->running());
    RunFor(1.0);
    EXPECT_FALSE(fade->running());
}

} // namespace
} // namespace vellora
