#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"
#include "ui/PulsateAnimation.h"
#include "ui/RotateConstantlyHelper.h"

namespace vellora {
namespace {

class SmallAnimationsTest : public test::EngineTest {};

// The scale of frame n (from 1) is that of the timer (n - 1) / 64, up to
// 1.15 at 0.3 s and back to 1 at 1.0 s; the frame that finds the timer at
// 1.0 s only resets it.
TEST_F(SmallAnimationsTest, PulseBeatsOncePerSecondAndAFrame) {
    engine::GameObject* go = Create("Badge");
    engine::RectTransform::For(go);
    go->AddComponent<PulsateAnimation>();
    std::vector<float> scales;
    for (int i = 0; i < 140; ++i) {
        Step();
        scales.push_back(go->transform()->localScale().x);
    }
    auto expected = [](float t) { return t < 0.3f ? 1.0f + 0.15f * t / 0.3f : 1.15f - 0.15f * (t - 0.3f) / 0.7f; };
    EXPECT_FLOAT_EQ(scales[0], 1.0f);
    EXPECT_NEAR(scales[10], expected(10.0f / 64.0f), 1e-5f);
    EXPECT_NEAR(scales[19], expected(19.0f / 64.0f), 1e-5f); // just before the peak
    EXPECT_NEAR(scales[20], expected(20.0f / 64.0f), 1e-5f); // just after it
    EXPECT_NEAR(scales[42], expected(42.0f / 64.0f), 1e-5f);
    EXPECT_NEAR(scales[63], expected(63.0f / 64.0f), 1e-5f);
    EXPECT_EQ(scales[64], scales[63]); // the reset frame leaves the scale alone
    EXPECT_FLOAT_EQ(scales[65], 1.0f); // the next beat
    EXPECT_NEAR(scales[75], scales[10], 1e-6f);
    float jump = 0.0f;
    for (size_t i = 1; i < scales.size(); ++i) jump = std::max(jump, std::fabs(scales[i] - scales[i - 1]));
    EXPECT_LT(jump, 0.15f * (1.0f / 64.0f) / 0.3f + 1e-5f);
    EXPECT_EQ(go->transform()->localScale().y, go->transform()->localScale().x);

    // Hidden, it keeps its phase.
    const float before = go->GetComponent<PulsateAnimation>()->timer;
    go->SetActive(false);
    Step(30);
    go->SetActive(true);
    EXPECT_EQ(go->GetComponent<PulsateAnimation>()->timer, before);
}

TEST_F(SmallAnimationsTest, RotationStepsPerFrame) {
    auto* spinner = Create("Spinner")->AddComponent<RotateConstantlyHelper>();
    Step(60);
    EXPECT_NEAR(spinner->transform()->localRotationZ(), 300.0f, 1e-3f);
    spinner->clockise = true;
    spinner->speed = 2.0f;
    Step(10);
    EXPECT_NEAR(spinner->transform()->localRotationZ(), 280.0f, 1e-3f);
    spinner->isActive = false;
    Step(10);
    EXPECT_NEAR(spinner->transform()->localRotationZ(), 280.0f, 1e-3f);
}

} // namespace
} // namespace vellora
