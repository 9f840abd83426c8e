/*
 * Checks the engine's math helpers, its animation curves and its insertion-ordered map against
 * values worked out by hand. Most cases sit at the edges: infinite steps, empty ranges, times
 * outside the keys and missing entries.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/scene/AnimationCurve.h"
#include "engine/render/Color.h"
#include "engine/Mathf.h"
#include "engine/OrderedMap.h"
#include "engine/Vec3.h"

using namespace vellora::engine;

TEST(Mathf, MovesLerpsAndEases) {
    const float inf = std::numeric_limits<float>::infinity();
    EXPECT_EQ(Mathf::MoveTowards(0, 10, 3), 3);
    EXPECT_EQ(Mathf::MoveTowards(0, -10, 3), -3);
    EXPECT_EQ(Mathf::MoveTowards(0, 10, 30), 10);
    // An infinite step must land on the target; multiplying a direction by infinity would give
    // infinity or NaN.
    EXPECT_EQ(Mathf::MoveTowards(0, 10, inf), 10);
    EXPECT_EQ(Vec3::MoveTowards({0, 0, 0}, {3, 4, 0}, inf), (Vec3{3, 4, 0}));
    // The distance is 5, so a step of 2.5 goes half way.
    EXPECT_EQ(Vec3::MoveTowards({0, 0, 0}, {3, 4, 0}, 2.5f), (Vec3{1.5f, 2, 0}));
    // Start and target are the same, so there is no length to divide by.
    EXPECT_EQ(Vec2::MoveTowards({1, 1}, {1, 1}, 0), (Vec2{1, 1}));
    EXPECT_EQ(Mathf::Lerp(2, 4, 1.5f), 4);
    EXPECT_EQ(Mathf::Lerp(2, 4, -1), 2);
    EXPECT_EQ(Mathf::LerpUnclamped(2, 4, 1.5f), 5);
    // An empty range gives 0 instead of a division by zero.
    EXPECT_EQ(Mathf::InverseLerp(2, 2, 5), 0);
    EXPECT_EQ(Mathf::SmoothStep(0, 10, 0.5f), 5);
    EXPECT_EQ(Mathf::SmoothStep(0, 10, 2), 10);
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 0.5f), (Color{0.5f, 0.5f, 0.5f, 1}));
}

TEST(Mathf, SmoothDampSettlesWithoutOvershoot) {
    float x = 0, v = 0;
    float maxSeen = 0;
    for (int i = 0; i < 256; ++i) {
        // v is passed by reference and carries the speed from step to step. 256 steps of 1/64 s
        // make 4 s, many times the smoothing time of 0.3 s.
        x = Mathf::SmoothDamp(x, 10, v, 0.3f, 1.0f / 64);
        maxSeen = std::max(maxSeen, x);
    }
    EXPECT_NEAR(x, 10, 1e-3f);
    EXPECT_LE(maxSeen, 10.0f);
    // Limited speed.
    float y = 0, w = 0;
    // With six arguments the fifth is the top speed, not the time step: 5 per second allows 5/64
    // in one step.
    y = Mathf::SmoothDamp(y, 1000, w, 0.1f, 5.0f, 1.0f / 64);
    EXPECT_LE(y, 5.0f / 64 + 1e-4f);
}

TEST(AnimationCurve, HermiteKeysClampedOutside) {
    const AnimationCurve linear = AnimationCurve::Linear(0, 0, 2, 4);
    const AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    struct Case {
        const AnimationCurve* curve;
        float t, value;
    };
    // The ease follows 3t² - 2t³ between its keys: at 0.25 that is 0.1875 - 0.03125 = 0.15625.
    // Outside the keys a curve holds its end value.
    const Case cases[] = {
        {&linear, -1, 0}, {&linear, 0, 0},     {&linear, 1, 2},          {&linear, 2, 4},
        {&linear, 3, 4},  {&ease, 0.5f, 0.5f}, {&ease, 0.25f, 0.15625f}, {&ease, 7, 1},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.curve->Evaluate(c.t), c.value, 1e-5f) << c.t;
    EXPECT_EQ(AnimationCurve().Evaluate(3), 0);
    const AnimationCurve three({{0, 0, 0, 0}, {1, 1, 0, 0}, {2, 0, 0, 0}});
    // Falls in the second segment, half way down from 1 to 0.
    EXPECT_NEAR(three.Evaluate(1.5f), 0.5f, 1e-5f);
}

TEST(OrderedMap, IteratesInInsertionOrder) {
    OrderedMap<std::string, int> m;
    m["c"] = 3;
    m["a"] = 1;
    m.Add("b", 2);
    EXPECT_FALSE(m.Add("a", 9)); // existing key keeps its value
    m["c"] = 30;                 // reassigning keeps the place
    std::string order;
    for (auto& [k, v] : m) order += k + std::to_string(v) + " ";
    EXPECT_EQ(order, "c30 a1 b2 ");
    EXPECT_TRUE(m.erase("a"));
    EXPECT_FALSE(m.erase("a"));
    // Erasing gave up the old place, so the key counts as new.
    m["a"] = 5; // back at the end
    EXPECT_EQ(m.Keys(), (std::vector<std::string>{"c", "b", "a"}));
    EXPECT_EQ(*m.Find("b"), 2);
    EXPECT_EQ(m.Find("zz"), nullptr);
    EXPECT_TRUE(m.ContainsKey("c"));
    EXPECT_EQ(m.find("b")->second, 2);
    EXPECT_EQ(m.GetValueOr("zz", -1), -1);
    // Still three: the lookups of zz did not insert anything.
    EXPECT_EQ(m.size(), 3u);

    // The standard library has no hash for tuples, so the map must cope with such a key itself.
    OrderedMap<std::tuple<int, int, int>, double> slots;
    slots[{1, 2, 3}] = 4.5;
    slots[{0, 0, 0}] = 1.0;
    // Index 0 is the entry added first, not the smallest key.
    EXPECT_EQ(slots.EntryAt(0).second, 4.5);
    EXPECT_TRUE(slots.contains({0, 0, 0}));
}
