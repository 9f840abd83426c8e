/*
 * Checks that Random keeps its ranges, the upper end of integer ranges being excluded, and that a
 * seed fixes the sequence.
 */
#include <gtest/gtest.h>

#include "engine/Random.h"

using vellora::engine::Random;

TEST(Random, RangesHoldTheirEnds) {
    Random r(42);
    bool sawMin = false, sawMaxMinusOne = false;
    for (int i = 0; i < 2000; ++i) {
        const int v = r.Range(3, 7);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 7);
        sawMin |= v == 3;
        sawMaxMinusOne |= v == 6;
        const float f = r.Value();
        ASSERT_GE(f, 0.0f);
        ASSERT_LE(f, 1.0f);
    }
    EXPECT_TRUE(sawMin);
    EXPECT_TRUE(sawMaxMinusOne);
    EXPECT_EQ(r.Range(5, 5), 5);
    // An empty or reversed range gives its first argument.
    EXPECT_EQ(r.Range(5, 2), 5);
    EXPECT_EQ(r.Range(2.0f, 2.0f), 2.0f);
    // The widest int range: its span does not fit an int, and the maximum stays excluded.
    EXPECT_EQ(r.Range(-2147483647 - 1, 2147483647) < 2147483647, true);
}

TEST(Random, SameSeedSameSequence) {
    Random a(7), b(7), c(8);
    bool differs = false;
    for (int i = 0; i < 16; ++i) {
        const auto x = a.NextUInt();
        EXPECT_EQ(x, b.NextUInt());
        differs |= x != c.NextUInt();
    }
    EXPECT_TRUE(differs);
}
