/*
 * Checks the level and text that LogHelper sends to the log, and the colour tag it can put round a
 * message. The first test reads the lines back from the fixture's log, where the stack trace is a
 * fixed text, while the second calls Colored directly and needs no fixture.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/LogHelper.h"
#include "engine/Log.h"
#include "support/EngineTest.h"

namespace vellora {
namespace {

class LogHelperTest : public test::EngineTest {};

TEST_F(LogHelperTest, MessageThenBlankLineThenStackTrace) {
    using engine::LogLevel;
    struct Case {
        void (*write)();
        LogLevel level;
        const char* line;
    };
    const Case cases[] = {
        {[] { LogHelper::Log("A"); }, LogLevel::Info, "A\n\n  at TestStackTrace\n"},
        {[] { LogHelper::LogWarning("W"); }, LogLevel::Warning, "W\n\n  at TestStackTrace\n"},
        {[] { LogHelper::LogError("E"); }, LogLevel::Error, "E\n\n  at TestStackTrace\n"},
        {[] {
             LogHelper::Log("A", {1, 0, 0, 1});
         },
         LogLevel::Info, "<color=#FF0000>A</color>\n\n  at TestStackTrace\n"},
        {[] {
             // Coordinates get two fixed places. The float nearest to 2.345 lies just above it and
             // gives 2.35, while -0.004 rounds to zero but keeps its sign.
             LogHelper::LogPath("P", {{1, 2.345f, 0}, {-0.004f, 10, 3}}, {0, 0, 1, 1});
         },
         LogLevel::Info, "<color=#0000FF>P (1.00, 2.35, 0.00) (-0.00, 10.00, 3.00)</color>\n\n  at TestStackTrace\n"},
    };
    for (const auto& c : cases) {
        logs().Clear();
        c.write();
        const auto lines = logs().Lines();
        // Stops here on a wrong count, because lines[0] might not exist.
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].level, c.level);
        EXPECT_EQ(lines[0].text, c.line);
    }
}

TEST(LogHelper, ColourTagClampsAndScalesIgnoringAlpha) {
    struct Case {
        engine::Color color;
        const char* text;
    };
    // A channel is clamped to 0..1, multiplied by 255 and rounded: 0.2 gives 51, which is 33 in
    // hex. 0.0019 gives 0.48 and so 00, but 0.0021 gives 0.54 and so 01. NaN counts as 0.
    const Case cases[] = {
        {{1, 0, 0, 1}, "<color=#FF0000>m</color>"},
        {{0, 1, 0, 0}, "<color=#00FF00>m</color>"},
        {{0.5f, 0.2f, 1, 1}, "<color=#8033FF>m</color>"}, // 127.5 rounds up
        {{2, -1, 0.996f, 1}, "<color=#FF00FE>m</color>"}, // clamped; 253.98 rounds to FE
        {{std::nanf(""), 0, 0, 1}, "<color=#000000>m</color>"},
        {{0.3f, 0.0019f, 0.0021f, 1}, "<color=#4D0001>m</color>"},
    };
    for (const auto& c : cases) EXPECT_EQ(LogHelper::Colored("m", c.color), c.text);
}

} // namespace
} // namespace vellora
