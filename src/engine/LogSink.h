#pragma once
#include <string_view>

#include "engine/LogLevel.h"

namespace vellora::engine {

// Receives every log line. The log serialises the calls, which may come from
// any thread.
class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Write(LogLevel level, std::string_view text) = 0;
};

} // namespace vellora::engine
