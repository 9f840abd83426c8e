/*
 * Checks DateTime by converting calendar fields, ticks and round-trip text into one another, then
 * tries malformed text and arithmetic past both ends of the range. Ticks count from the start of
 * year 1, ten million to the second, and the kind of a value decides which suffix its text
 * carries.
 */
#include <gtest/gtest.h>

#include "engine/time/DateTime.h"

using vellora::engine::DateTime;
using vellora::engine::DateTimeKind;
using vellora::engine::TimeSpan;

TEST(DateTime, CivilRoundTripAcrossTheRange) {
    struct Case {
        int y, m, d, h, mi, s;
    };
    // Takes in both ends of the range and 29 February 2000, a leap day because 2000 divides by
    // 400.
    for (const Case c : {Case{1, 1, 1, 0, 0, 0}, Case{1970, 1, 1, 0, 0, 0}, Case{2000, 2, 29, 23, 59, 59},
                         Case{2024, 5, 2, 7, 15, 31}, Case{9999, 12, 31, 23, 59, 59}}) {
        const auto t = DateTime::FromCivil(c.y, c.m, c.d, c.h, c.mi, c.s);
        const auto v = t.Civil();
        EXPECT_EQ(v.year, c.y);
        EXPECT_EQ(v.month, c.m);
        EXPECT_EQ(v.day, c.d);
        EXPECT_EQ(v.hour, c.h);
        EXPECT_EQ(v.minute, c.mi);
        EXPECT_EQ(v.second, c.s);
    }
    // 719162 days lie between year 1 and 1970, each of 864000000000 ticks.
    EXPECT_EQ(DateTime::FromCivil(1970, 1, 1).Ticks(), 621355968000000000LL);
    EXPECT_EQ(DateTime::MaxValue().Civil().year, 9999);
}

TEST(DateTime, RoundTripTextForms) {
    EXPECT_EQ(DateTime::MinValue().ToRoundTripString(), "0001-01-01T00:00:00");
    EXPECT_EQ(DateTime::FromCivil(2021, 1, 1).ToRoundTripString(), "2021-01-01T00:00:00");
    // 2390000 ticks are 0.239 s, and the text drops the trailing zeros of the seven places.
    const auto utc = DateTime::FromCivil(2024, 5, 2, 7, 15, 31, DateTimeKind::Utc, 2'390'000);
    EXPECT_EQ(utc.ToRoundTripString(), "2024-05-02T07:15:31.239Z");
    const auto local = DateTime::FromCivil(2024, 5, 2, 9, 0, 0, DateTimeKind::Local, 1);
    // The offset is given in minutes: 120 prints as +02:00 and -330 as -05:30.
    EXPECT_EQ(local.ToRoundTripString(120), "2024-05-02T09:00:00.0000001+02:00");
    EXPECT_EQ(local.ToRoundTripString(-330), "2024-05-02T09:00:00.0000001-05:30");

    for (const auto& t : {utc, DateTime::MinValue(), DateTime::FromCivil(2021, 1, 1)}) {
        const auto back = DateTime::ParseRoundTrip(t.ToRoundTripString());
        ASSERT_TRUE(back.has_value());
        EXPECT_TRUE(back->Identical(t));
    }
    // 09:00 at +02:00 is 07:00 UTC, and the local offset of 60 minutes makes it 08:00.
    const auto shifted = DateTime::ParseRoundTrip("2024-05-02T09:00:00+02:00", 60);
    ASSERT_TRUE(shifted.has_value());
    EXPECT_EQ(shifted->Kind(), DateTimeKind::Local);
    EXPECT_EQ(shifted->Civil().hour, 8);
}

TEST(DateTime, MalformedTextIsRefused) {
    // Leftover characters after a full value, as in "Zx", and parts cut short, as in "+1", are
    // refused, not skipped.
    for (const char* bad : {"", "2024", "2024-13-01", "2024-02-30T00:00:00", "2024-01-01T25:00:00",
                            "2024-01-01T00:00:00.", "2024-01-01T00:00:00Zx", "abcd-01-01", "2024-01-01T00:00:00+1"}) {
        EXPECT_FALSE(DateTime::ParseRoundTrip(bad).has_value()) << bad;
    }
}

TEST(DateTime, ArithmeticSaturatesAtTheEnds) {
    EXPECT_EQ(DateTime::MinValue().AddSeconds(-1).Ticks(), 0);
    // A billion days are 8.64e20 ticks, more than a signed 64-bit integer holds, so the limit has
    // to apply before the amount becomes ticks.
    EXPECT_EQ(DateTime::MaxValue().AddDays(1e9).Ticks(), DateTime::MaxTicks);
    const auto a = DateTime::FromCivil(2024, 1, 1, 0, 0, 0, DateTimeKind::Utc);
    EXPECT_DOUBLE_EQ((a.AddHours(3) - a).TotalSeconds(), 10800.0);
    EXPECT_EQ(TimeSpan::FromSeconds(0.5).ticks, 5'000'000);
}
