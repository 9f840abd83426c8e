#pragma once
#include <string_view>

namespace vellora {

// The one way the game writes log lines: the message, a blank line, the stack trace.
class LogHelper {
public:
    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
};

} // namespace vellora
