/*
 * Checks how log lines are passed on, shown on the console and kept in a file. The first test
 * sends lines through Log to two capturing sinks; the others write to a console or file sink
 * directly. They rely on the text layout in which a blank line parts the message from its stack
 * trace.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <unistd.h>

#include "engine/CaptureLogSink.h"
#include "engine/ConsoleLogSink.h"
#include "engine/FileLogSink.h"
#include "engine/Log.h"

using namespace vellora::engine;
namespace fs = std::filesystem;

namespace {

// Reads the bytes as written, without newline conversion. A missing or empty file gives an empty
// string.
std::string Slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(Log, EverySinkGetsEveryLineAtOrAboveTheMinimum) {
    auto a = std::make_shared<CaptureLogSink>();
    auto b = std::make_shared<CaptureLogSink>();
    Log::SetSinks({a, b});
    Log::Info("hello");
    Log::Error("broken\n\ntrace");
    Log::SetMinimumLevel(LogLevel::Warning);
    Log::Info("dropped");
    // Sinks and level are static state shared with later tests. They are restored before the
    // checks, since a failing ASSERT leaves the function at once.
    Log::SetMinimumLevel(LogLevel::Info);
    Log::SetSinks({});
    for (const auto& sink : {a, b}) {
        const auto lines = sink->Lines();
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0].level, LogLevel::Info);
        EXPECT_EQ(lines[0].text, "hello");
        EXPECT_EQ(lines[1].level, LogLevel::Error);
        EXPECT_EQ(lines[1].text, "broken\n\ntrace");
    }
}

TEST(Log, TheConsoleShowsWarningMessagesUnlessVerbose) {
    ConsoleLogSink quiet(false), verbose(true);
    testing::internal::CaptureStderr();
    quiet.Write(LogLevel::Info, "Saved PlayerData\n\n  at Save\n");
    // The quiet sink cuts at the first blank line, not the first line break, so a message of two
    // lines stays whole.
    quiet.Write(LogLevel::Warning, "Two lines\nof message\n\n  at Caller\n  at Main\n");
    quiet.Write(LogLevel::Error, "No trace");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[warning] Two lines\nof message\n[error] No trace\n");
    testing::internal::CaptureStderr();
    verbose.Write(LogLevel::Info, "Saved\n\n  at Save");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[info] Saved\n\n  at Save\n");
}

TEST(Log, TheFileKeepsThePreviousRunAndEndsAtItsCap) {
    std::string tmpl = (fs::temp_directory_path() / "vellora-log-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's, so it needs the string's own buffer.
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    const fs::path dir = tmpl, path = dir / "vellora.log", previous = dir / "vellora.prev.log";
    std::ofstream(path) << "[info] the run before\n";
    std::ofstream(previous) << "[info] two runs before\n";
    constexpr size_t cap = 1 << 20;
    {
        // Opening moves the last run's log over the older one and starts an empty file.
        FileLogSink sink(path, previous, cap);
        ASSERT_TRUE(sink.IsOpen());
        EXPECT_EQ(Slurp(previous), "[info] the run before\n");
        sink.Write(LogLevel::Info, "first");
        EXPECT_EQ(Slurp(path), "[info] first\n"); // on disk at once
        const std::string line(1000, 'x');
        for (int i = 0; i < 2000; ++i) sink.Write(LogLevel::Info, line);
        // The first line that did not fit closed the log for good: this short one would still fit
        // but is dropped.
        sink.Write(LogLevel::Error, "too late");
    }
    const std::string log = Slurp(path);
    EXPECT_LE(log.size(), cap);
    EXPECT_GT(log.size(), cap - 1100);
    const std::string closing =
        "[warning] The log is cut here: it reached its limit of 1 MB. Later lines are not kept.\n";
    // Without this check a short log would make the subtraction below wrap around.
    ASSERT_GE(log.size(), closing.size());
    EXPECT_EQ(log.substr(log.size() - closing.size()), closing);
    EXPECT_EQ(log.find("too late"), std::string::npos);
    fs::remove_all(dir);
}

} // namespace
