#pragma once
#include <string>
#include <string_view>

namespace vellora::engine {

enum class LogLevel { Info, Warning, Error };

// The engine's log. Lines go to the installed sinks (stderr by default).
class Log {
public:
    static void Write(LogLevel level, std::string_view text);
    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }

    // The current call stack as text, one frame per line.
    static std::string StackTrace();
};

} // namespace vellora::engine
