/*
 * Checks the texts shown for amounts, durations and dates. Amounts fall into three bands: plain
 * rounded numbers below 10000, then k, m, b and t with the digits cut, and from 10^15 on letter
 * suffixes chosen by the exponent. The date tests install a fake clock with a time zone offset,
 * because the words Today and Yesterday depend on the local day, not the UTC day.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "core/NumberFormat.h"
#include "engine/time/WallClock.h"

namespace vellora {
namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::FakeWallClock;
using engine::TimeSpan;
using engine::WallClock;

constexpr double kInf = std::numeric_limits<double>::infinity();

// The flag is passed on by the Default test alone. NoDecimals takes just the value, so the flag in
// its rows has no effect.
struct NumberCase {
    double value;
    bool decimals;
    const char* text;
};

TEST(NumberFormat, DefaultTexts) {
    // The flag asks for one decimal place and matters only below 1000. The double nearest to 9.95
    // lies slightly below it, so printing its exact value to one place would give 9.9 instead of
    // the expected 10. In the k to t band, 12345 is 12.345 k and is cut to 12.34. There a .00 is
    // dropped after two leading digits, as in 10 m, but kept after one, as in 1.00 m.
    const NumberCase cases[] = {
        // Below 10000: rounded half away from zero, always a trailing blank.
        {0, false, "0 "},
        {2.5, false, "3 "},
        {2.5, true, "2.5 "},
        {2.45, true, "2.5 "},
        {9.94, true, "9.9 "},
        {9.95, true, "10 "},
        {999.4, true, "999.4 "},
        {999.95, true, "1000 "},
        {1234.5, true, "1235 "}, // four digits never keep decimals
        {9999, false, "9999 "},
        {9999.4, false, "9999 "},
        {9999.7, false, "10000 "}, // rounded, so it escapes the suffix
        // From 10000: cut, never rounded.
        {10000, false, "10 k"},
        {10000.9, false, "10 k"},
        {10099, false, "10.09 k"},
        {12345, false, "12.34 k"},
        {123456, false, "123.45 k"},
        {100500, false, "100.50 k"},
        {999999, false, "999.99 k"},
        {1000000, false, "1.00 m"},
        {1234567, false, "1.23 m"},
        {4050000, false, "4.05 m"},
        {10000000, false, "10 m"},
        {999999999, false, "999.99 m"},
        {1e9, false, "1.00 b"},
        {1e12, false, "1.00 t"},
        {999999999999999, false, "999.99 t"},
        // Exponent texts from 10^15: a trailing ".00" goes whatever the lead.
        {1e15, false, "1 aa"},
        {1.5e15, false, "1.50 aa"},
        {1.234e16, false, "12.34 aa"},
        {1.2e17, false, "120 aa"},
        {9.99e17, false, "999 aa"},
        {9.99999e17, false, "999.99 aa"},
        {1e18, false, "1 bb"},
        {1.23456789e20, false, "123.45 bb"},
        {1e54, false, "1 nn"},
        {1e57, false, "1 pp"},
        {1e87, false, "1 zz"},
        {1e90, false, "1 AAA"},
        {1e132, false, "1 OOO"},
        {1e165, false, "1 ZZZ"},
        {1e168, false, "1 Bad: 168"},
        {1.5e170, false, "150 Bad: 170"},
        {std::numeric_limits<double>::max(), false, "179.76 Bad: 308"},
        // Out of the intended range: shown sanely.
        {-0.0, false, "0 "},
        {-2.5, false, "-3 "},
        {-12345, false, "-12.34 k"},
        {-1.5e15, true, "-1.50 aa"},
        {std::nan(""), false, "0 "},
        {kInf, false, "\u221E "},
        {-kInf, false, "-\u221E "},
        {1e-6, true, "0 "},
        {0.04, true, "0 "},
        {0.05, true, "0.1 "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NumberFormat::Default(c.value, c.decimals), c.text) << c.value << " decimals " << c.decimals;
}

TEST(NumberFormat, NoDecimalsTexts) {
    // The decimals are cut after scaling, so 999999 stays 999 k and does not become 1 m. Values
    // below 10000 are still rounded, as they are in Default.
    const NumberCase cases[] = {
        {12345, false, "12 k"}, {1000000, false, "1 m"},   {999999, false, "999 k"},  {1.5e15, false, "1 aa"},
        {2.5, false, "3 "},     {9999.7, false, "10000 "}, {-1234567, false, "-1 m"}, {kInf, false, "\u221E "},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberFormat::NoDecimals(c.value), c.text) << c.value;
}

TEST(NumberFormat, EverySuffixFromAaToZZZIsDistinctAndSkipsOo) {
    std::string previous;
    int count = 0;
    for (int e = 15; e <= 165; e += 3) {
        // Parsing the text gives the double nearest to the power of ten. Repeated multiplication
        // could end just below it, and cutting would then show 999.99 of the suffix before.
        const auto d = NumberFormat::GetNumberDetails(std::stod("1e" + std::to_string(e)), false);
        EXPECT_EQ(d.FormattedNumber, "1") << e;
        const std::string& s = d.Scale;
        const bool pair = s.size() == 2 && s[0] == s[1] && s[0] >= 'a' && s[0] <= 'z' && s[0] != 'o';
        const bool triple = s.size() == 3 && s[0] == s[1] && s[1] == s[2] && s[0] >= 'A' && s[0] <= 'Z';
        // Exponents 15 to 87 take two small letters and 90 to 165 take three capitals.
        EXPECT_TRUE(e < 90 ? pair : triple) << e << " " << s;
        // Letters must rise while the length stays the same, which rules out repeats. The step
        // from zz to AAA is accepted because the length grows.
        EXPECT_TRUE(previous.empty() || previous.size() < s.size() || previous[0] < s[0]) << e << " " << s;
        previous = s;
        ++count;
    }
    // The loop visits (165 - 15) / 3 + 1 = 51 exponents: 25 pairs, as one letter is skipped, and
    // 26 triples.
    EXPECT_EQ(count, 25 + 26);
}

TEST(NumberFormat, DetailsKeepTheNumberAndSplitMantissaAndScale) {
    const auto big = NumberFormat::GetNumberDetails(12345.678, true);
    EXPECT_EQ(big.Number, 12345.678);
    // Number and scale come apart here, without the blank that Default puts after the number. The
    // scale is empty below 10000.
    EXPECT_EQ(big.FormattedNumber, "12.34");
    EXPECT_EQ(big.Scale, "k");
    const auto small = NumberFormat::GetNumberDetails(123.45, true);
    EXPECT_EQ(small.FormattedNumber, "123.5");
    EXPECT_EQ(small.Scale, "");
}

TEST(NumberFormat, DigitCount) {
    // Counts the digits before the decimal point. For exponent text that is the exponent plus one,
    // so E+17 gives 18. A minus sign is not counted.
    EXPECT_EQ(NumberFormat::DigitCount("1.5E+17"), 18);
    EXPECT_EQ(NumberFormat::DigitCount("1E+15"), 16);
    EXPECT_EQ(NumberFormat::DigitCount("12345.6"), 5);
    EXPECT_EQ(NumberFormat::DigitCount("123"), 3);
    EXPECT_EQ(NumberFormat::DigitCount("-12.5"), 3);
    EXPECT_EQ(NumberFormat::DigitCount(""), 0);
}

TEST(NumberFormat, TimeTexts) {
    struct Case {
        double seconds;
        const char* text;
    };
    // Two neighbouring units are shown and the rest is cut: 2 days, 5 hours and 59 seconds read 2d
    // 5h. The larger pair starts exactly at 86400 and at 3600 seconds, and a zero unit is still
    // written.
    const Case cases[] = {
        {90061, "1d 1h"},  {2 * 86400 + 5 * 3600 + 59, "2d 5h"},  {86400, "1d 0h"},      {86399, "23h 59min"},
        {3600, "1h 0min"}, {3 * 3600 + 12 * 60 + 59, "3h 12min"}, {3599.5, "59min 59s"}, {59, "0min 59s"},
        {0, "0min 0s"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NumberFormat::TimeStringFromTimeSpanAbb(TimeSpan::FromSeconds(c.seconds)), c.text) << c.seconds;
        // A float holds each of these values exactly, 3599.5 included, so both functions are given
        // the same duration.
        EXPECT_EQ(NumberFormat::TimeStringFromSecondsAbb(static_cast<float>(c.seconds)), c.text) << c.seconds;
    }
    EXPECT_EQ(NumberFormat::TimeStringFromSecondsAbb(std::nanf("")), "0min 0s");
}

class LocalDateText : public testing::Test {
protected:
    void Use(DateTime utcNow, int offsetMinutes) {
        // The offset is in minutes, positive east of UTC, and the current time itself is passed as
        // UTC.
        WallClock::Install(std::make_shared<FakeWallClock>(utcNow, offsetMinutes));
    }
    // The clock is shared by the whole process. Googletest runs TearDown even after a failed
    // check, so the fake does not stay behind for later tests.
    void TearDown() override { WallClock::Install(nullptr); }

    static DateTime Utc(int y, int mo, int d, int h, int mi) {
        return DateTime::FromCivil(y, mo, d, h, mi, 0, DateTimeKind::Utc);
    }
    static std::string Text(DateTime date) { return NumberFormat::UtcTimeToSpecialLocalFormatting(date); }
};

TEST_F(LocalDateText, EastOfUtcJustAfterLocalMidnight) {
    // At +120 minutes the local day starts at 22:00 UTC, so today runs from 22:00 on the 10th and
    // yesterday from 22:00 on the 9th. One minute before either limit belongs to the day before.
    Use(Utc(2024, 3, 10, 22, 30), 120); // local 2024-03-11 00:30
    EXPECT_EQ(Text(Utc(2024, 3, 10, 22, 5)), "Today 12:05 AM");
    EXPECT_EQ(Text(Utc(2024, 3, 10, 21, 59)), "Yesterday 11:59 PM"); // same UTC day as now
    EXPECT_EQ(Text(Utc(2024, 3, 10, 10, 0)), "Yesterday 12:00 PM");
    EXPECT_EQ(Text(Utc(2024, 3, 9, 22, 0)), "Yesterday 12:00 AM");
    EXPECT_EQ(Text(Utc(2024, 3, 9, 21, 59)), "3/9/2024  11:59 PM");
    // A later day has no word of its own and gets the plain date form, like days before yesterday.
    EXPECT_EQ(Text(Utc(2024, 3, 11, 22, 0)), "3/12/2024  12:00 AM");
}

TEST_F(LocalDateText, WestOfUtcLateInTheLocalDay) {
    // At -300 minutes the local day starts at 05:00 UTC. So 05:00 on the 10th is still today,
    // while 04:59 is already yesterday.
    Use(Utc(2024, 3, 11, 3, 0), -300); // local 2024-03-10 22:00
    EXPECT_EQ(Text(Utc(2024, 3, 11, 1, 7)), "Today 8:07 PM");
    EXPECT_EQ(Text(Utc(2024, 3, 10, 5, 0)), "Today 12:00 AM");
    EXPECT_EQ(Text(Utc(2024, 3, 10, 4, 59)), "Yesterday 11:59 PM");
    EXPECT_EQ(Text(Utc(2024, 3, 9, 4, 59)), "3/8/2024  11:59 PM");
    // The value is read as UTC whatever its kind says.
    EXPECT_EQ(Text(Utc(2024, 3, 11, 1, 7).WithKind(DateTimeKind::Local)), "Today 8:07 PM");
}

} // namespace
} // namespace vellora
