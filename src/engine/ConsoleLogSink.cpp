/*
 * Filters and shortens log lines according to the verbose flag, then prints them to stderr.
 */
#include "engine/ConsoleLogSink.h"

#include <cstdio>

#include "engine/Log.h"

namespace vellora::engine {

std::string_view ConsoleLogSink::MessageOf(std::string_view text) {
    const auto blank = text.find("\n\n");
    return blank == std::string_view::npos ? text : text.substr(0, blank);
}

void ConsoleLogSink::Write(LogLevel level, std::string_view text) {
    if (!verbose_) {
        if (level < LogLevel::Warning) return;
        text = MessageOf(text);
    }
    // The precision carries the length, since a string_view need not end in a zero byte.
    std::fprintf(stderr, "[%s] %.*s\n", Log::LevelName(level), static_cast<int>(text.size()), text.data());
}

} // namespace vellora::engine
