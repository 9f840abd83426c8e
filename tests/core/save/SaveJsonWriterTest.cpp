/*
 * Pins the exact text SaveJsonWriter produces for nesting, escapes, dates and numbers, and parses
 * some of it again with SaveJsonReader. Calls can be chained, and the writer places the commas
 * itself.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/save/SaveJsonReader.h"
#include "core/save/SaveJsonWriter.h"

using vellora::SaveJsonReader;
using vellora::SaveJsonWriter;
using vellora::engine::DateTime;
using vellora::engine::DateTimeKind;

TEST(SaveJsonWriter, CompactInCallerOrder) {
    SaveJsonWriter w;
    w.BeginObject();
    w.Key("Zeta").Int(1);
    w.Key("Alpha").BeginArray().Int(-2).Bool(true).Null().BeginObject().EndObject().BeginArray().EndArray().EndArray();
    // Integer keys are quoted and stay in call order, 3 before 1. CoinString gives a quoted
    // number, Double a bare one that keeps its ".0".
    w.Key("Worlds").BeginObject().Key(int64_t{3}).CoinString(2.5e20).Key(int64_t{1}).Double(480).EndObject();
    w.Key("T").Float(1.0f / 3).Key("H").Decimal("12").Key("H2").Decimal("-0.0013888888888888888888888889");
    w.EndObject();
    EXPECT_TRUE(w.Balanced());
    EXPECT_EQ(w.Text(), R"({"Zeta":1,"Alpha":[-2,true,null,{},[]],"Worlds":{"3":"2.5E+20","1":480.0},)"
                        R"("T":0.333333343,"H":12.0,"H2":-0.0013888888888888888888888889})");
}

TEST(SaveJsonWriter, EscapesOnlyWhatJsonNeeds) {
    struct Case {
        std::string in;
        const char* out;
    };
    // The string with a zero byte needs its length of 4, or it would end at once. EF BF BD is the
    // replacement character U+FFFD: a cut-off sequence gives one, a surrogate one for each of its
    // three bytes.
    const Case cases[] = {
        {"plain", R"("plain")"},
        {"q\"b\\s/", R"("q\"b\\s/")"},
        {"\b\t\n\f\r", R"("\b\t\n\f\r")"},
        {std::string("\0\x01\x1f\x7f", 4), "\"\\u0000\\u0001\\u001f\x7f\""},
        {"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x9A\xA2", "\"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x9A\xA2\""},
        // Broken UTF-8 would make the whole file unparseable.
        {"a\xFFz", "\"a\xEF\xBF\xBDz\""},
        {"\xE2\x82", "\"\xEF\xBF\xBD\""},
        {"\xED\xA0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""}, // a surrogate
    };
    for (const auto& c : cases) {
        SaveJsonWriter w;
        w.String(c.in);
        EXPECT_EQ(w.Text(), c.out);
        EXPECT_TRUE(SaveJsonReader::Parse(w.Text()).Ok()) << w.Text();
    }
    SaveJsonWriter k;
    // Keys are escaped like values.
    k.BeginObject().Key("a\"b").Int(1).EndObject();
    EXPECT_EQ(k.Text(), R"({"a\"b":1})");
}

TEST(SaveJsonWriter, DateTimesAndOddValues) {
    SaveJsonWriter w;
    w.BeginArray();
    w.DateTime(DateTime::FromCivil(2024, 5, 2, 7, 15, 31, DateTimeKind::Utc, 2'390'000));
    w.DateTime(DateTime::FromCivil(2021, 1, 1));
    // The second argument is the offset in minutes: 120 becomes +02:00.
    w.DateTime(DateTime::FromCivil(2024, 5, 2, 9, 15, 31, DateTimeKind::Local), 120);
    // JSON has no number for NaN or infinity, so they are written as strings.
    w.Double(std::nan("")).Float(std::numeric_limits<float>::infinity());
    // An exponent or an empty text comes out as 0.0.
    w.Decimal("1e5").Decimal("");
    w.EndArray();
    EXPECT_EQ(w.Text(), R"(["2024-05-02T07:15:31.239Z","2021-01-01T00:00:00","2024-05-02T09:15:31+02:00",)"
                        R"("NaN","Infinity",0.0,0.0])");
    EXPECT_TRUE(SaveJsonReader::Parse(w.Text()).Ok());
}
