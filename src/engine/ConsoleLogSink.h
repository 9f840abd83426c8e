#pragma once
#include <string_view>

#include "engine/LogSink.h"

namespace vellora::engine {

// Log lines on stderr as "[level] text". Quiet (the game's default) prints
// warnings and errors only, and of each only its message: the text before the
// first blank line, which is where the game's lines put their stack trace.
// Verbose prints every line whole.
class ConsoleLogSink final : public LogSink {
public:
    explicit ConsoleLogSink(bool verbose) : verbose_(verbose) {}
    void Write(LogLevel level, std::string_view text) override;

    // The message of a line: the text before its first blank line.
    static std::string_view MessageOf(std::string_view text);

private:
    bool verbose_;
};

} // namespace vellora::engine
