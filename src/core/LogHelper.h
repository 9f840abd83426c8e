#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Color.h"
#include "engine/Vec3.h"

namespace vellora {

// The one way the game writes log lines: the message, a blank line, the stack trace.
class LogHelper {
public:
    static void Log(std::string_view message);
    // The message wrapped in a rich-text colour tag; alpha is ignored.
    static void Log(std::string_view message, const engine::Color& color);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    // Marks a place where code is still missing.
    static void CodeMissing(std::string_view message);

    // A coloured line: the title, then the path's points with two decimals.
    static void LogPath(std::string_view title, const std::vector<engine::Vec3>& path, const engine::Color& color);

    // "<color=#RRGGBB>" + message + "</color>".
    static std::string Colored(std::string_view message, const engine::Color& color);
};

} // namespace vellora
