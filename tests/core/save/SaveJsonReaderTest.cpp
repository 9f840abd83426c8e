/*
 * Writes values with SaveJsonWriter, reads them back through SaveJsonReader, and checks that the
 * reader refuses what it can't convert exactly. Text goes through Parse, which hands back either a
 * value or an error, and the static conversion functions then turn one Json node into an optional.
 * A refused conversion is nullopt, so a caller can tell it from a real zero or false. The tests
 * share no fixture; the installed WallClock is the one global they change.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>

#include "core/save/DoubleStringConverter.h"
#include "core/save/SaveJsonReader.h"
#include "core/save/SaveJsonWriter.h"
#include "engine/time/WallClock.h"

using vellora::SaveJsonReader;
using vellora::SaveJsonWriter;
using vellora::engine::DateTime;
using vellora::engine::DateTimeKind;

TEST(SaveJsonReader, ValuesReadBackAsWritten) {
    // Picked to lose bits under short formatting: 0.1 + 0.2 needs 17 digits, 1 + 2^-52 is the next
    // double after 1, and 5e-324 is the smallest positive double.
    const double doubles[] = {0.1 + 0.2, 1 + std::ldexp(1.0, -52), 2.5e20, 1e-5, 1.0 / 3, 480, -7.25, 0, 5e-324,
                              1.7e308};
    const float floats[] = {1.0f / 3, 480.0f, 0.6f, -1e-30f, 3.4e38f};
    SaveJsonWriter w;
    w.BeginObject();
    w.Key("d").BeginArray();
    for (double d : doubles) w.Double(d);
    w.EndArray().Key("c").BeginArray();
    for (double d : doubles) w.CoinString(d);
    w.EndArray().Key("f").BeginArray();
    for (float f : floats) w.Float(f);
    w.EndArray();
    w.Key("s").String("x\n\"y\"").Key("n").Null().Key("b").Bool(false);
    // The last argument counts units of 100 ns, so 2'390'000 is 0.239 seconds.
    w.Key("utc").DateTime(DateTime::FromCivil(2024, 5, 2, 7, 15, 31, DateTimeKind::Utc, 2'390'000));
    w.Key("none").DateTime(DateTime::FromCivil(2021, 1, 1));
    w.EndObject();

    const auto parsed = SaveJsonReader::Parse(w.Text());
    ASSERT_TRUE(parsed.Ok()) << parsed.error;
    const auto& j = *parsed.value;
    for (size_t i = 0; i < std::size(doubles); ++i) {
        // EXPECT_EQ compares exactly, so losing even the last bit fails here.
        EXPECT_EQ(SaveJsonReader::ToDouble(j["d"][i]), doubles[i]) << i;
        // Coin strings keep 15 digits, the file's own precision.
        const double coin = std::strtod(vellora::DoubleStringConverter::ToText(doubles[i]).c_str(), nullptr);
        EXPECT_EQ(SaveJsonReader::ToDouble(j["c"][i]), coin) << i;
    }
    for (size_t i = 0; i < std::size(floats); ++i) EXPECT_EQ(SaveJsonReader::ToFloat(j["f"][i]), floats[i]) << i;
    // 1 + 2^-52 is about 1.00000000000000022, which rounds to 1 at 15 digits.
    EXPECT_EQ(SaveJsonReader::ToDouble(j["c"][1]), 1.0);
    EXPECT_EQ(SaveJsonReader::ToText(j["s"]), "x\n\"y\"");
    ASSERT_NE(SaveJsonReader::Find(j, "n"), nullptr); // present although null
    EXPECT_EQ(SaveJsonReader::Find(j, "missing"), nullptr);
    EXPECT_EQ(SaveJsonReader::ToBool(j["b"]), false);
    const auto utc = SaveJsonReader::ToDateTime(j["utc"]);
    ASSERT_TRUE(utc);
    EXPECT_TRUE(utc->Identical(DateTime::FromCivil(2024, 5, 2, 7, 15, 31, DateTimeKind::Utc, 2'390'000)));
    EXPECT_EQ(SaveJsonReader::ToDateTime(j["none"])->Kind(), DateTimeKind::Unspecified);
}

TEST(SaveJsonReader, LocalTimesFollowTheWallClock) {
    // The fake clock's zone is 60 minutes ahead of UTC. 09:15:31+03:00 is 06:15:31 UTC, which
    // makes 07:15:31 local.
    vellora::engine::WallClock::Install(
        std::make_shared<vellora::engine::FakeWallClock>(DateTime::FromCivil(2024, 1, 1), 60));
    const auto local = SaveJsonReader::ToDateTime(SaveJsonReader::Json("2024-05-02T09:15:31+03:00"));
    // Comes before the ASSERT, which leaves the test on failure and would keep the fake clock
    // installed for later tests.
    vellora::engine::WallClock::Install(nullptr);
    ASSERT_TRUE(local);
    EXPECT_TRUE(local->Identical(DateTime::FromCivil(2024, 5, 2, 7, 15, 31, DateTimeKind::Local)));
}

TEST(SaveJsonReader, ConversionsNeverGuess) {
    using Json = SaveJsonReader::Json;
    // Takes the value without checking for an error, so each text passed in has to be valid JSON.
    auto parse = [](const char* text) { return *SaveJsonReader::Parse(text).value; };
    struct IntCase {
        const char* json;
        std::optional<int32_t> expected;
    };
    // An empty expected value means nullopt. Whole numbers pass in any spelling, such as 3.0 or
    // "3E2" for 300, while fractions and the first value past either end of the range are refused.
    // The lowest int is written as -2147483647 - 1 because the literal 2147483648 doesn't fit an
    // int.
    const IntCase ints[] = {
        {"3", 3},
        {"-3", -3},
        {"3.0", 3},
        {"\"3\"", 3},
        {"\" -3 \"", -3},
        {"\"+7\"", 7},
        {"\"3E2\"", 300},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", {}},
        {"-2147483649", {}},
        {"18446744073709551615", {}},
        {"1e20", {}},
        {"3.5", {}},
        {"\"3.5\"", {}},
        {"\"abc\"", {}},
        {"\"\"", {}},
        {"\"+-3\"", {}},
        {"true", {}},
        {"null", {}},
        {"[1]", {}},
        {"{}", {}},
    };
    for (const auto& c : ints) EXPECT_EQ(SaveJsonReader::ToInt(parse(c.json)), c.expected) << c.json;
    EXPECT_EQ(SaveJsonReader::ToInt64(parse("9223372036854775807")), INT64_MAX);
    EXPECT_EQ(SaveJsonReader::ToInt64(parse("9223372036854775808")), std::nullopt);
    // Just above the int64 maximum of about 9.22e18, so a plain cast would be undefined.
    EXPECT_EQ(SaveJsonReader::ToInt64(parse("9.3e18")), std::nullopt);

    struct DoubleCase {
        const char* json;
        std::optional<double> expected;
    };
    // strtod alone would accept several of the refused texts: "inf", "NaN", the hex "0x10", and
    // "12abc" up to its letters.
    const DoubleCase doubles[] = {
        {"12", 12.0},     {"\"1234.5\"", 1234.5}, {"\" 2.5E+20 \"", 2.5e20}, {"\"1E-05\"", 1e-5}, {"\"-0.3\"", -0.3},
        {"\".5\"", 0.5},  {"\"NaN\"", {}},        {"\"Infinity\"", {}},      {"\"inf\"", {}},     {"\"1e400\"", {}},
        {"\"0x10\"", {}}, {"\"1,5\"", {}},        {"\"12abc\"", {}},         {"false", {}},       {"null", {}},
    };
    for (const auto& c : doubles) EXPECT_EQ(SaveJsonReader::ToDouble(parse(c.json)), c.expected) << c.json;
    EXPECT_EQ(SaveJsonReader::ToFloat(parse("1e39")), std::nullopt); // would not fit a float
    // Nine significant digits are enough to get the same float back.
    EXPECT_EQ(SaveJsonReader::ToFloat(parse("\"0.333333343\"")), 1.0f / 3);

    EXPECT_EQ(SaveJsonReader::ToBool(parse("1")), std::nullopt);
    EXPECT_EQ(SaveJsonReader::ToText(parse("3")), "3"); // enums stored by number, read as text
    EXPECT_EQ(SaveJsonReader::ToText(parse("true")), "True");
    EXPECT_EQ(SaveJsonReader::ToText(parse("null")), std::nullopt);
    EXPECT_EQ(SaveJsonReader::ToDateTime(parse("\"2024-13-01T00:00:00\"")), std::nullopt);
    // A bare number is not taken for a date, even when its digits look like one.
    EXPECT_EQ(SaveJsonReader::ToDateTime(parse("20240101")), std::nullopt);
    // An array has no keys, so the lookup gives a null pointer, as for a missing key.
    EXPECT_EQ(SaveJsonReader::Find(Json::array({1}), "a"), nullptr);
}

TEST(SaveJsonReader, ParseReportsInsteadOfThrowing) {
    // Covers empty and cut-off text, a missing value, text after the end, a byte that is not UTF-8
    // and a broken literal.
    for (const char* bad : {"", "{", "{\"a\":}", "[1,2", "{\"a\":1}x", "\"\xFF\"", "nul"}) {
        const auto p = SaveJsonReader::Parse(bad);
        EXPECT_FALSE(p.Ok()) << bad;
        EXPECT_FALSE(p.error.empty());
    }
    // Deep nesting is parsed without recursion.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    EXPECT_TRUE(SaveJsonReader::Parse(deep).Ok());
}

// A number whose spelling a double would lose is held as a string node instead. 1.50 is such a
// case: as a double it would come back as 1.5.
TEST(SaveJsonReader, NumbersTheSaveWouldWriteOtherwiseKeepTheirText) {
    const auto parsed = SaveJsonReader::Parse(
        R"([480.0, 0.333333343, 1E-05, 2.5E+20, 1.50, 0.0013888888888888888888888889, 1e5, -0.0, 12, 0.1])");
    ASSERT_TRUE(parsed.Ok()) << parsed.error;
    const auto& a = *parsed.value;
    for (size_t i : {0u, 1u, 2u, 3u, 9u}) EXPECT_TRUE(a[i].is_number_float()) << i;
    for (size_t i : {4u, 5u, 6u, 7u}) EXPECT_TRUE(a[i].is_string()) << i;
    // Either way the number reads the same.
    EXPECT_EQ(SaveJsonReader::ToDouble(a[4]), 1.5);
    EXPECT_EQ(SaveJsonReader::ToDouble(a[6]), 1e5);
    EXPECT_EQ(SaveJsonReader::ToInt(a[6]), 100000);
    // -0.0 == 0.0 is true, so only the sign bit shows that the minus survived.
    EXPECT_TRUE(std::signbit(*SaveJsonReader::ToDouble(a[7])));

    // Dereferences the optional unchecked, so it is only for elements that do convert.
    auto decimal = [&](size_t i) { return SaveJsonReader::ToDecimal(a[i])->ToString(); };
    EXPECT_EQ(decimal(0), "480.0");
    EXPECT_EQ(decimal(4), "1.50");
    // Has more digits than a double can hold, so this passes only because the text was kept.
    EXPECT_EQ(decimal(5), "0.0013888888888888888888888889");
    EXPECT_EQ(decimal(8), "12");
    EXPECT_EQ(decimal(9), "0.1");
    EXPECT_EQ(SaveJsonReader::ToDecimal(SaveJsonReader::Json(" 2.250 "))->ToString(),
              "2.250"); // as numeric strings read
    EXPECT_EQ(SaveJsonReader::ToDecimal(SaveJsonReader::Json("x")), std::nullopt);
    EXPECT_EQ(SaveJsonReader::ToDecimal(SaveJsonReader::Json("1e40")), std::nullopt);
    EXPECT_EQ(SaveJsonReader::ToDecimal(SaveJsonReader::Json(true)), std::nullopt);
}
