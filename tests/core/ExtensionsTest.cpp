/*
 * Checks three small helpers: a random pick from a container, a membership test and the opposite
 * of a direction. The pick draws from the shared random generator, so its tests seed that
 * generator first to get the same sequence on each run.
 */
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

#include "core/ArrayExtensions.h"
#include "core/DirectionExtensions.h"
#include "core/MyExtensions.h"
#include "engine/Random.h"

namespace vellora::PellickExtensions {
namespace {

TEST(ArrayExtensions, GetRandomCoversEveryElementAndOnlyThose) {
    engine::Random::Shared().Seed(7);
    const std::array<int, 4> values{10, 20, 30, 40};
    std::set<int> seen;
    // With 200 draws over four values, a missed element would be very unlikely by chance. The set
    // shows both a value that never came up and one that does not belong.
    for (int i = 0; i < 200; ++i) seen.insert(ArrayExtensions::GetRandom(values));
    EXPECT_EQ(seen, (std::set<int>{10, 20, 30, 40}));

    const std::vector<std::string> one{"only"};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(ArrayExtensions::GetRandom(one), "only");
}

TEST(ArrayExtensions, GetRandomOfEmptyGivesDefaultAndDrawsNothing) {
    engine::Random::Shared().Seed(11);
    // A second generator with the same seed tells what the shared one must give next, provided the
    // empty picks below take nothing from it.
    const uint32_t expected = engine::Random(11).NextUInt();
    EXPECT_EQ(ArrayExtensions::GetRandom(std::vector<int>{}), 0);
    EXPECT_EQ(ArrayExtensions::GetRandom(std::vector<std::string>{}), "");
    EXPECT_EQ(engine::Random::Shared().NextUInt(), expected);
}

TEST(MyExtensions, IsIn) {
    EXPECT_TRUE(MyExtensions::IsIn(3, std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(MyExtensions::IsIn(4, std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(MyExtensions::IsIn(3, std::vector<int>{}));
    // A braced list works as the container too, without naming a vector.
    EXPECT_TRUE(MyExtensions::IsIn(Direction_h::left, {Direction_h::none, Direction_h::left}));
    EXPECT_FALSE(MyExtensions::IsIn(Direction_h::right, {Direction_h::none, Direction_h::left}));
}

TEST(DirectionExtensions, Opposite) {
    EXPECT_EQ(DirectionExtensions::Opposite(Direction_h::left), Direction_h::right);
    EXPECT_EQ(DirectionExtensions::Opposite(Direction_h::right), Direction_h::left);
    // The value none has no opposite and maps to itself.
    EXPECT_EQ(DirectionExtensions::Opposite(Direction_h::none), Direction_h::none);
}

} // namespace
} // namespace vellora::PellickExtensions
