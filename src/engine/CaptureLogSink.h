#pragma once
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/LogSink.h"

namespace vellora::engine {

// Keeps the lines for tests to inspect.
class CaptureLogSink final : public LogSink {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };
    void Write(LogLevel level, std::string_view text) override;
    std::vector<Line> Lines() const;
    // Lines whose text contains `part` (of the given level, if any).
    int Count(std::string_view part) const;
    int Count(std::string_view part, LogLevel level) const;
    bool Contains(std::string_view part) const { return Count(part) > 0; }
    void Clear();

private:
    mutable std::mutex mutex_;
    std::vector<Line> lines_;
};

} // namespace vellora::engine
