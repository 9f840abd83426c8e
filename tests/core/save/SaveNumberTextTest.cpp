/*
 * Compares the number texts of DoubleStringConverter::ToText and SaveNumberText with two
 * references: tables of fixed expected strings, and an oracle built on snprintf. The oracle
 * restates the rule under test in another way: CFormat prints the digits, OracleDouble and
 * OracleFloat choose how many, and WithPoint marks whole numbers. The random test feeds both sides
 * the same finite values from a seeded generator.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

#include "core/save/DoubleStringConverter.h"
#include "core/save/SaveNumberText.h"
#include "engine/Random.h"

using vellora::DoubleStringConverter;
using vellora::SaveNumberText;

namespace {

// Independent oracle: the C library's %g uses the same fixed/scientific
// threshold (exponent below -4 or from the precision up) and drops trailing
// zeros; only the exponent letter and the sign of zero differ.
std::string CFormat(double v, int precision) {
    // -0.0 compares equal to 0, so it returns here before %g could print "-0".
    if (v == 0) return "0";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*g", precision, v);
    std::string s(buf);
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// Marks whole numbers only: 480 becomes 480.0, while 2.5 and 1E+15 stay as they are.
std::string WithPoint(std::string s) {
    if (s.find('.') == std::string::npos && s.find('E') == std::string::npos) s += ".0";
    return s;
}

// Keeps 15 digits if they read back as the same double, else prints 17, which identify any double.
// For 0.1 + 0.2 the 15-digit text 0.3 reads back as a neighbouring value, so the result is
// 0.30000000000000004.
std::string OracleDouble(double v) {
    const std::string g15 = CFormat(v, 15);
    if (std::strtod(g15.c_str(), nullptr) == v) return WithPoint(g15);
    return WithPoint(CFormat(v, 17));
}

// strtof rounds straight to float, so the check sees what a float reader would get. 16777216 at 7
// digits is 1.677722E+07, which reads back as 16777220, so 9 digits are used.
std::string OracleFloat(float v) {
    const std::string g7 = CFormat(v, 7);
    if (std::strtof(g7.c_str(), nullptr) == v) return WithPoint(g7);
    return WithPoint(CFormat(v, 9));
}

double Bits(uint64_t b) {
    double d;
    std::memcpy(&d, &b, sizeof d);
    return d;
}

float Bits32(uint32_t b) {
    float f;
    std::memcpy(&f, &b, sizeof f);
    return f;
}

} // namespace

// This form is lossy: it has at most 15 digits and does not depend on reading back, so 1 + 2^-52
// becomes 1, and whole numbers get no point.
TEST(SaveNumberText, CoinForm) {
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {100, "100"},
        {1234.5, "1234.5"},
        {0.1 + 0.2, "0.3"},
        {1e14, "100000000000000"},
        {1e15, "1E+15"},
        {2.5e20, "2.5E+20"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {-2.5, "-2.5"},
        {1 + std::ldexp(1.0, -52), "1"},
        {0, "0"},
        {-0.0, "0"},
        {1.0 / 3, "0.333333333333333"},
        {999999999999999.9, "1E+15"}, // rounding carries into the exponent
        {123456789012345678.0, "1.23456789012346E+17"},
        {-1e-7, "-1E-07"},
        {1e300, "1E+300"},
        {5e-324, "4.94065645841247E-324"},
    };
    for (const auto& c : cases) EXPECT_EQ(DoubleStringConverter::ToText(c.value), c.text) << c.value;
}

TEST(SaveNumberText, RoundTripForms) {
    struct Case {
        double value;
        const char* text;
    };
    const Case doubles[] = {
        {0.1 + 0.2, "0.30000000000000004"},
        {1 + std::ldexp(1.0, -52), "1.0000000000000002"},
        {2.5e20, "2.5E+20"},
        {0.00001, "1E-05"},
        {1.0 / 3, "0.33333333333333331"},
        {480, "480.0"},
        {-480, "-480.0"},
        {-2.5, "-2.5"},
        {0, "0.0"},
        {-0.0, "0.0"},
        {1e15, "1E+15"},
        {1e16 + 2, "10000000000000002.0"}, // 17 digits still print in fixed point
        {0.6, "0.6"},
        {5e-324, "4.94065645841247E-324"}, // reads back: the only value there
    };
    for (const auto& c : doubles) EXPECT_EQ(SaveNumberText::Double(c.value), c.text) << c.value;

    struct FloatCase {
        float value;
        const char* text;
    };
    const FloatCase floats[] = {
        {1.0f / 3, "0.333333343"},
        {480.0f, "480.0"},
        {0.6f, "0.6"},
        {-1.5f, "-1.5"},
        {0.0f, "0.0"},
        {-0.0f, "0.0"},
        {1e7f, "1E+07"},
        {16777216.0f, "16777216.0"}, // 8 digits: 7 do not read back, 9 print in fixed point
        {0.1f + 0.2f, "0.3"},
    };
    for (const auto& c : floats) EXPECT_EQ(SaveNumberText::Float(c.value), c.text) << c.value;
}

TEST(SaveNumberText, NonFiniteValuesHaveTexts) {
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(SaveNumberText::Double(std::nan("")), "NaN");
    EXPECT_EQ(SaveNumberText::Double(inf), "Infinity");
    EXPECT_EQ(SaveNumberText::Float(-std::numeric_limits<float>::infinity()), "-Infinity");
    EXPECT_EQ(DoubleStringConverter::ToText(-inf), "-Infinity");
}

TEST(SaveNumberText, AgreesWithTheCLibraryOnRandomValues) {
    vellora::engine::Random rng(20240502);
    auto next64 = [&] { return (static_cast<uint64_t>(rng.NextUInt()) << 32) | rng.NextUInt(); };
    for (int i = 0; i < 20000; ++i) {
        // Any bit pattern (subnormals included), and "money-like" decimals.
        double v = Bits(next64());
        // The mask keeps the sign and the 52 fraction bits and clears the exponent. Such an i is
        // even, so the next branch does not overwrite the value.
        if (i % 8 == 4) v = Bits(next64() & 0x800FFFFFFFFFFFFFULL); // subnormal
        // Odd rounds take an amount up to 999999.99 in steps of 0.01 and scale it by a power of
        // ten from -10 to 19.
        if (i % 2)
            v = static_cast<double>(next64() % 100000000) / 100.0 *
                std::pow(10.0, static_cast<int>(next64() % 30) - 10);
        if (!std::isfinite(v)) continue;
        ASSERT_EQ(DoubleStringConverter::ToText(v), CFormat(v, 15)) << std::hexfloat << v;
        ASSERT_EQ(SaveNumberText::Double(v), OracleDouble(v)) << std::hexfloat << v;
        const float f = Bits32(rng.NextUInt());
        // Skips only the float check, which is the last one of the round.
        if (!std::isfinite(f)) continue;
        ASSERT_EQ(SaveNumberText::Float(f), OracleFloat(f)) << std::hexfloat << f;
    }
}
