/*
 * Passes each log line to the sinks under one mutex, which also guards the minimum level and the
 * trace override. A sink must not call back into Log from its Write, because that mutex is not
 * recursive. Stack traces use a second mutex and a cache of frame names, so naming frames does not
 * hold up logging. The capture sink has its own lock, as its lines are read outside the log's
 * lock.
 */
#include "engine/Log.h"

#include "engine/CaptureLogSink.h"
#include "engine/ConsoleLogSink.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace vellora::engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::vector<std::shared_ptr<LogSink>> sinks{std::make_shared<ConsoleLogSink>(true)};
    LogLevel minimum = LogLevel::Info;
    std::function<std::string()> traceOverride;
};

LogState& State() {
    // Never destroyed: threads and static destructors may still log at exit.
    static LogState* state = new LogState();
    return *state;
}

// "binary(mangled+0x1f) [0x...]" -> the demangled function name, or the raw text.
std::string DescribeFrame(const char* symbol) {
    std::string text(symbol);
    const auto open = text.find('(');
    // The search starts at the parenthesis, so a plus sign in the binary's path is not mistaken
    // for the offset.
    const auto plus = text.find('+', open == std::string::npos ? 0 : open);
    if (open == std::string::npos || plus == std::string::npos || plus == open + 1) return text;
    // For "app(_Z3foov+0x1f)" open is 3 and plus is 11, which cuts out the 7 characters "_Z3foov"
    // and gives "foo()".
    const std::string mangled = text.substr(open + 1, plus - open - 1);
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status);
    // C names such as main do not demangle and are kept as they are.
    std::string name = status == 0 && demangled ? demangled : mangled;
    std::free(demangled);
    return name;
}

// Names of return addresses already described, for the life of the process.
std::mutex& FrameNamesMutex() {
    static std::mutex* mutex = new std::mutex();
    return *mutex;
}
std::unordered_map<void*, std::string>& FrameNames() {
    static auto* names = new std::unordered_map<void*, std::string>();
    return *names;
}

} // namespace

void CaptureLogSink::Write(LogLevel level, std::string_view text) {
    std::lock_guard lock(mutex_);
    lines_.push_back({level, std::string(text)});
}

std::vector<CaptureLogSink::Line> CaptureLogSink::Lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

int CaptureLogSink::Count(std::string_view part) const {
    std::lock_guard lock(mutex_);
    int n = 0;
    // An empty part is found in every line, so it counts them all.
    for (const auto& line : lines_) n += line.text.find(part) != std::string::npos;
    return n;
}

int CaptureLogSink::Count(std::string_view part, LogLevel level) const {
    std::lock_guard lock(mutex_);
    int n = 0;
    for (const auto& line : lines_) n += line.level == level && line.text.find(part) != std::string::npos;
    return n;
}

void CaptureLogSink::Clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
}

const char* Log::LevelName(LogLevel level) {
    return level == LogLevel::Error ? "error" : level == LogLevel::Warning ? "warning" : "info";
}

void Log::Write(LogLevel level, std::string_view text) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (level < s.minimum) return;
    for (const auto& sink : s.sinks) sink->Write(level, text);
}

void Log::SetMinimumLevel(LogLevel level) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.minimum = level;
}

void Log::SetSinks(std::vector<std::shared_ptr<LogSink>> sinks) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.sinks = std::move(sinks);
    // An empty list would drop every line silently, so the console sink returns.
    if (s.sinks.empty()) s.sinks.push_back(std::make_shared<ConsoleLogSink>(true));
}

void Log::AddSink(std::shared_ptr<LogSink> sink) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.sinks.push_back(std::move(sink));
}

void Log::RemoveSink(const std::shared_ptr<LogSink>& sink) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // Compares pointers and removes every entry for this sink. Unlike SetSinks it restores no
    // console, so removing the last sink silences the log.
    std::erase(s.sinks, sink);
}

void Log::SetStackTraceOverride(std::function<std::string()> provider) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.traceOverride = std::move(provider);
}

std::string Log::StackTrace() {
    {
        auto& s = State();
        std::function<std::string()> provider;
        {
            std::lock_guard lock(s.mutex);
            // Copied under the lock but called after it is released, so the provider may itself
            // log or change the override.
            provider = s.traceOverride;
        }
        if (provider) return provider();
    }
    void* frames[64];
    // A stack deeper than 64 frames loses its outermost ones.
    const int count = backtrace(frames, 64);
    // Naming a frame is what costs; the same places log again and again, so
    // each return address is named once. Frame 0 is this function.
    std::vector<void*> unnamed;
    {
        std::lock_guard lock(FrameNamesMutex());
        for (int i = 1; i < count; ++i)
            if (!FrameNames().contains(frames[i])) unnamed.push_back(frames[i]);
    }
    if (!unnamed.empty()) {
        char** symbols = backtrace_symbols(unnamed.data(), static_cast<int>(unnamed.size()));
        // The symbol array could not be allocated; the caller gets an empty trace.
        if (!symbols) return {};
        std::lock_guard lock(FrameNamesMutex());
        // Recursion can list an address twice, and another thread may have named it since the
        // check; try_emplace keeps the first name.
        for (size_t i = 0; i < unnamed.size(); ++i) FrameNames().try_emplace(unnamed[i], DescribeFrame(symbols[i]));
        // The array and its strings are one allocation, so this single free releases them all.
        std::free(symbols);
    }
    std::string out;
    std::lock_guard lock(FrameNamesMutex());
    for (int i = 1; i < count; ++i) {
        // The lookup cannot miss: every frame was either cached before or added above, and names
        // are never removed.
        out += FrameNames().at(frames[i]);
        out += '\n';
    }
    return out;
}

} // namespace vellora::engine
