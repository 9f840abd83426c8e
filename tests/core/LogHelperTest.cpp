#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/LogHelper.h"
#include "engine/Log.h"

namespace vellora {
namespace {

// The engine's default sink writes to stderr; capture it to see the whole line.
template <typename F>
std::string Captured(F&& write) {
    testing::internal::CaptureStderr();
    write();
    return testing::internal::GetCapturedStderr();
}

TEST(LogHelper, MessageThenBlankLineThenStackTrace) {
    const std::string trace = engine::Log::StackTrace();
    EXPECT_NE(Captured([] { LogHelper::Log("A"); }).find("A\n\n" + trace), std::string::npos);
    EXPECT_NE(Captured([] { LogHelper::LogWarning("W"); }).find("W\n\n" + trace), std::string::npos);
    EXPECT_NE(Captured([] { LogHelper::LogError("E"); }).find("E\n\n" + trace), std::string::npos);
    EXPECT_NE(Captured([] { LogHelper::Log("A", {1, 0, 0, 1}); }).find("<color=#FF0000>A</color>\n\n" + trace),
              std::string::npos);
}

TEST(LogHelper, ColourTagClampsAndScalesIgnoringAlpha) {
    struct Case {
        engine::Color color;
        const char* text;
    };
    const Case cases[] = {
        {{1, 0, 0, 1}, "<color=#FF0000>m</color>"},
        {{0, 1, 0, 0}, "<color=#00FF00>m</color>"},
        {{0.5f, 0.2f, 1, 1}, "<color=#8033FF>m</color>"},  // 127.5 rounds up
        {{2, -1, 0.996f, 1}, "<color=#FF00FE>m</color>"},  // clamped; 253.98 rounds to FE
        {{std::nanf(""), 0, 0, 1}, "<color=#000000>m</color>"},
        {{0.3f, 0.0019f, 0.0021f, 1}, "<color=#4D0001>m</color>"},
    };
    for (const auto& c : cases) EXPECT_EQ(LogHelper::Colored("m", c.color), c.text);
}

} // namespace
} // namespace vellora
