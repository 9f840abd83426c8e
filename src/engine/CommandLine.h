#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/ScriptedTap.h"

namespace vellora::engine {

// The game's command-line options.
struct AppOptions {
    bool headless = false;          // --headless
    std::optional<double> seconds;  // --seconds S: stop after S simulated seconds (finite, >= 0)
    std::optional<float> deltaTime; // --dt D: fixed frame time, as fast as possible (MinDeltaTime..MaxDeltaTime)
    std::optional<uint64_t> seed;   // --seed N
    std::string dataDirectory;      // --data-dir DIR
    std::string screenshotPath;     // --screenshot FILE
    std::vector<ScriptedTap> taps;  // --tap X,Y@T or --tap NAME@T, repeatable
    std::string listTapsPath;       // --list-taps FILE
    std::string backendUrl;         // --backend URL: the game-backend service (http:// or https://)
    bool verbose = false;           // --verbose: every log line on the console
    bool help = false;              // --help, -h
};

// Reads "--name value" and "--name=value". Null with a message in `error` for
// an unknown option, a missing value or a value out of range.
class CommandLine {
public:
    // A shorter frame would never reach a time limit, a longer one skips the game's timers.
    static constexpr double MinDeltaTime = 1e-4;
    static constexpr double MaxDeltaTime = 1.0;

    static std::optional<AppOptions> Parse(const std::vector<std::string>& args, std::string* error);
    static std::optional<AppOptions> Parse(int argc, const char* const* argv, std::string* error);
    static const char* Usage();
};

} // namespace vellora::engine
