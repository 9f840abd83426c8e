#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/LogLevel.h"
#include "engine/LogSink.h"

namespace vellora::engine {

// The engine's log. Lines go to the installed sinks (by default every line
// whole on stderr, as "[info] text"); any thread may write.
class Log {
public:
    static const char* LevelName(LogLevel level);
    static void Write(LogLevel level, std::string_view text);
    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }

    // Lines below this level are dropped (Info keeps everything).
    static void SetMinimumLevel(LogLevel level);

    // Replaces every sink by the given ones; an empty list restores stderr.
    static void SetSinks(std::vector<std::shared_ptr<LogSink>> sinks);
    static void AddSink(std::shared_ptr<LogSink> sink);
    static void RemoveSink(const std::shared_ptr<LogSink>& sink);

    // The current call stack as text, one demangled frame per line, innermost
    // first, starting at the caller of StackTrace.
    static std::string StackTrace();
    // Tests fix the trace text; an empty function restores the real trace.
    static void SetStackTraceOverride(std::function<std::string()> provider);
};

} // namespace vellora::engine
