/*
 * Checks the text, arithmetic, conversion and ordering of a base-ten number that keeps at most 28
 * decimal places and tops out at 79228162514264337593543950335. Operands are built by Parse and
 * results are mostly read back through ToString, so a lost trailing zero fails a test just as a
 * wrong digit does. The comparison tests use the operators instead, because equal values can have
 * different scales and so different texts.
 */
#include <gtest/gtest.h>

#include "core/Decimal.h"

using vellora::Decimal;

namespace {

// Turns a refused parse into a marker text, so that one table can hold accepted and refused inputs
// side by side.
std::string Text(std::string_view s) {
    auto d = Decimal::Parse(s);
    return d ? d->ToString() : "<none>";
}

} // namespace

TEST(Decimal, ParseKeepsTheDigitsAndTheScale) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"0", "0"},
        {"1.50", "1.50"},
        {"-0.001", "-0.001"},
        {"+7", "7"},
        {".5", "0.5"},
        {"1E-05", "0.00001"},
        {"2.5e+3", "2500"},
        {"0.0000", "0.0000"},
        {"79228162514264337593543950335", "79228162514264337593543950335"},
        // More than 28 places: rounded, ties to even.
        {"0.12345678901234567890123456789", "0.1234567890123456789012345679"},
        {"0.00000000000000000000000000005", "0.0000000000000000000000000000"},
        {"0.00000000000000000000000000015", "0.0000000000000000000000000002"},
        {"1.000000000000000000000000000001", "1.0000000000000000000000000000"},
        // Beyond the range, or no number at all.
        {"79228162514264337593543950336", "<none>"},
        {"1e29", "<none>"},
        {"", "<none>"},
        {"-", "<none>"},
        {"1e", "<none>"},
        {"12a", "<none>"},
        {"abc", "<none>"},
    };
    for (const auto& c : cases) EXPECT_EQ(Text(c.in), c.out) << c.in;
}

TEST(Decimal, ArithmeticIsExactInBaseTen) {
    // Dereferences the parse result without a check, so it may only be given text that Parse
    // accepts.
    auto D = [](const char* s) { return *Decimal::Parse(s); };
    EXPECT_EQ((D("0.1") + D("0.2")).ToString(), "0.3");
    EXPECT_EQ((D("1.50") + D("1")).ToString(), "2.50");
    EXPECT_EQ((D("1") - D("2.25")).ToString(), "-1.25");
    EXPECT_EQ((D("1") / D("3")).ToString(), "0.3333333333333333333333333333");
    // The last of the 28 places is rounded, not cut: it is 7 here and 3 for one third above.
    EXPECT_EQ((D("2") / D("3")).ToString(), "0.6666666666666666666666666667");
    EXPECT_EQ((D("7200") / D("3600")).ToString(), "2");
    EXPECT_EQ((D("1") / D("0.5")).ToString(), "2");
    EXPECT_EQ((D("0.5") / D("3600")).ToString(), "0.0001388888888888888888888889");
    // Division by zero gives a value instead of an error: MaxValue for 5 / 0, but 0 for 0 / 0.
    EXPECT_EQ((D("5") / D("0")).ToString(), Decimal::MaxValue().ToString());
    EXPECT_EQ((D("0") / D("0")).ToString(), "0");
    // A sum that no longer fits gives up places, not digits before the point.
    EXPECT_EQ((D("79228162514264337593543950334") + D("0.6")).ToString(), "79228162514264337593543950335");
    // No decimal places are left to give up here, so the sum stays at the maximum instead of
    // wrapping round.
    EXPECT_EQ((D("79228162514264337593543950335") + D("1")).ToString(), "79228162514264337593543950335");
    // The exact sum needs 30 digits, which do not fit. One place is dropped, and the final 1 is
    // rounded away with it.
    EXPECT_EQ((D("1.0000000000000000000000000001") + D("10")).ToString(), "11.000000000000000000000000000");
}

TEST(Decimal, ConvertsFloatingPointAsThePlatformDoes) {
    EXPECT_EQ(Decimal::FromDouble(0.1).ToString(), "0.1");
    // A double is taken at 15 significant digits: one third stops after fifteen 3s, and the
    // 18-digit value on the next line gets three zeros at its end.
    EXPECT_EQ(Decimal::FromDouble(1.0 / 3.0).ToString(), "0.333333333333333");
    EXPECT_EQ(Decimal::FromDouble(123456789012345678.0).ToString(), "123456789012346000");
    EXPECT_EQ(Decimal::FromDouble(-2.5).ToString(), "-2.5");
    EXPECT_EQ(Decimal::FromDouble(1e-30).ToString(), "0");
    EXPECT_EQ(Decimal::FromFloat(0.1f).ToString(), "0.1");
    EXPECT_EQ(Decimal::FromFloat(0.516f).ToString(), "0.516");
    EXPECT_EQ(Decimal::FromDouble(1e40).ToString(), Decimal::MaxValue().ToString());
    EXPECT_DOUBLE_EQ(Decimal::Parse("0.3")->ToDouble(), 0.3);
    EXPECT_EQ(Decimal::FromInt(-42).ToString(), "-42");
}

TEST(Decimal, ComparesByValue) {
    auto D = [](const char* s) { return *Decimal::Parse(s); };
    EXPECT_EQ(D("1.5"), D("1.50"));
    // Neither the sign of a zero nor its scale counts in a comparison.
    EXPECT_EQ(D("-0"), D("0.00"));
    EXPECT_LT(D("-1"), D("0.5"));
    EXPECT_GT(D("10"), D("9.99"));
    EXPECT_LT(D("0.0000000000000000000000000001"), D("0.0000000000000000000000000002"));
    EXPECT_GT(D("-0.1"), D("-0.2"));
}
