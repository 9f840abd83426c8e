#include "engine/Log.h"

#include <cstdio>

namespace vellora::engine {

void Log::Write(LogLevel level, std::string_view text) {
    const char* tag = level == LogLevel::Error ? "error" : level == LogLevel::Warning ? "warning" : "info";
    std::fprintf(stderr, "[%s] %.*s\n", tag, static_cast<int>(text.size()), text.data());
}

std::string Log::StackTrace() { return {}; }

} // namespace vellora::engine
