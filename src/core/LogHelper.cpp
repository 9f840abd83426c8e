/*
 * Builds each line as text and hands it to the engine log at info, warning or error level.
 * Coloured lines and paths are wrapped first and then go through the plain Log, so the stack trace
 * is added once and stays outside the colour tag.
 */
#include "core/LogHelper.h"

#include <cmath>
#include <cstdio>

#include "engine/Log.h"

namespace vellora {
namespace {
std::string WithTrace(std::string_view message) {
    std::string line(message);
    line += "\n\n";
    line += engine::Log::StackTrace();
    return line;
}

// Clamped to 0..1 first, so NaN and out-of-range components still give two valid digits.
int Channel(float c) {
    // Negated on purpose: every comparison with NaN is false, so NaN ends up here as 0 too.
    if (!(c > 0.0f)) return 0;
    if (c > 1.0f) c = 1.0f;
    // 0.5 gives lround(127.5) = 128, which AppendHex writes as 80.
    return static_cast<int>(std::lround(c * 255.0f));
}

void AppendHex(std::string& out, int value) {
    static constexpr char digits[] = "0123456789ABCDEF";
    out += digits[(value >> 4) & 0xF];
    out += digits[value & 0xF];
}
} // namespace

std::string LogHelper::Colored(std::string_view message, const engine::Color& color) {
    std::string text = "<color=#";
    AppendHex(text, Channel(color.r));
    AppendHex(text, Channel(color.g));
    AppendHex(text, Channel(color.b));
    text += '>';
    text += message;
    text += "</color>";
    return text;
}

void LogHelper::Log(std::string_view message) { engine::Log::Info(WithTrace(message)); }
void LogHelper::Log(std::string_view message, const engine::Color& color) { Log(Colored(message, color)); }
void LogHelper::LogWarning(std::string_view message) { engine::Log::Warning(WithTrace(message)); }
void LogHelper::LogError(std::string_view message) { engine::Log::Error(WithTrace(message)); }
void LogHelper::LogPath(std::string_view title, const std::vector<engine::Vec3>& path, const engine::Color& color) {
    std::string line(title);
    for (const engine::Vec3& p : path) {
        // snprintf cuts a point that does not fit, so huge coordinates shorten the text instead of
        // overrunning the buffer.
        char point[96];
        std::snprintf(point, sizeof point, " (%.2f, %.2f, %.2f)", static_cast<double>(p.x), static_cast<double>(p.y),
                      static_cast<double>(p.z));
        line += point;
    }
    Log(line, color);
}

void LogHelper::CodeMissing(std::string_view message) { LogWarning(std::string("Code missing: ").append(message)); }

} // namespace vellora
