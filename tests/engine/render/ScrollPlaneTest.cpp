/*
 * Checks how a plane turns edges given around its own position into world limits, then moves a
 * view's centre so the view stays within them.
 */
#include <gtest/gtest.h>

#include "engine/render/ScrollPlane.h"
#include "support/EngineTest.h"

using namespace vellora::engine;

namespace {
class ScrollPlaneTest : public vellora::test::EngineTest {};
} // namespace

TEST_F(ScrollPlaneTest, KeepsTheViewInsideOnLimitedAxes) {
    GameObject* go = Create("plane");
    go->transform()->SetPosition({2, 1, 0});
    auto* plane = go->AddComponent<ScrollPlane>();
    plane->SetEdges(-10, 10, -20, 20);
    EXPECT_EQ(plane->Left(), -8.0f);
    EXPECT_EQ(plane->Top(), 21.0f);

    const Vec2 half{5, 15};
    EXPECT_EQ(plane->Constrain({0, 0}, half), (Vec2{0, 0}));     // inside: kept
    // The left limit is -8 + 5 = -3 and the top limit 21 - 15 = 6.
    EXPECT_EQ(plane->Constrain({-7, 9}, half), (Vec2{-3, 6}));   // pushed back from the left and top
    EXPECT_EQ(plane->Constrain({0, 0}, {12, 15}), (Vec2{2, 0})); // wider than the plane: its middle
    plane->limitY = false;
    EXPECT_EQ(plane->Constrain({9, 90}, half), (Vec2{7, 90}));
}
