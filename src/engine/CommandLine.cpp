/*
 * Turns the argument list into an AppOptions value, or into one error message at the first
 * argument it cannot accept. The argc/argv form converts to strings and hands over to the vector
 * form, which walks the list once from left to right. Numbers go through two strict helpers that
 * demand the whole text, and tap texts go to ScriptedTap. Nothing is carried out here, and a help
 * request does not end the parsing, so a bad option after it still fails.
 */
#include "engine/CommandLine.h"

#include <charconv>
#include <cmath>

namespace vellora::engine {
namespace {

// from_chars stops at the first character it cannot use, so comparing the end pointer rejects
// "1.5s". It also reads "inf" and "nan", which the finite check turns away before they reach a
// range test.
bool ParseDouble(const std::string& s, double& out) {
    const char* end = s.data() + s.size();
    const auto r = std::from_chars(s.data(), end, out);
    return !s.empty() && r.ec == std::errc() && r.ptr == end && std::isfinite(out);
}

// A minus sign is not accepted for an unsigned type, and a number above 64 bits reports an error
// instead of wrapping.
bool ParseUnsigned(const std::string& s, uint64_t& out) {
    const char* end = s.data() + s.size();
    const auto r = std::from_chars(s.data(), end, out);
    return !s.empty() && r.ec == std::errc() && r.ptr == end;
}

} // namespace

const char* CommandLine::Usage() {
    return "Usage: vellora [options]\n"
           "  --headless          no window and no sound device (also when no display is found)\n"
           "  --seconds S         stop after S simulated seconds\n"
           "  --dt D              fixed frame time D seconds (0.0001 to 1) instead of the real clock;\n"
           "                      runs as fast as possible\n"
           "  --seed N            seed of the game's random source\n"
           "  --data-dir DIR      keep saves and settings in DIR\n"
           "  --screenshot FILE   write a PNG of the last frame before exiting\n"
           "  --tap X,Y@T         at simulated second T, click at pixel X,Y of the screenshot picture\n"
           "                      (origin top left); repeatable\n"
           "  --tap NAME@T        at second T, click the centre of the shown scene object whose path is\n"
           "                      NAME, e.g. Canvas/Footer/ShopButton (a warning when it is not shown)\n"
           "  --list-taps FILE    at exit, write every shown tappable element's path and rectangle in\n"
           "                      the picture's pixels (x y width height), one a line\n"
           "  --backend URL       the game-backend service (http://HOST:PORT); without it the game keeps\n"
           "                      its own backend in the data directory\n"
           "  --verbose           every log line on the console, not only warnings and errors\n"
           "  --help              this text\n";
}

std::optional<AppOptions> CommandLine::Parse(int argc, const char* const* argv, std::string* error) {
    std::vector<std::string> args;
    // Starts at 1 to skip the program name. A null entry becomes an empty string, because building
    // a string from null is undefined.
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i] ? argv[i] : "");
    return Parse(args, error);
}

std::optional<AppOptions> CommandLine::Parse(const std::vector<std::string>& args, std::string* error) {
    AppOptions o;
    auto fail = [&](std::string message) -> std::optional<AppOptions> {
        if (error) *error = std::move(message);
        return std::nullopt;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::optional<std::string> inlineValue;
        // Splits at the first equals sign only, so later ones stay in the value: "--data-dir=a=b"
        // gives the directory "a=b".
        if (const auto eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            inlineValue = name.substr(eq + 1);
            name.resize(eq);
        }
        // Takes the inline value if there is one, otherwise the next argument, moving i so the
        // loop does not read it again as an option. The argument is taken even with a leading
        // dash, so "--seconds -1" reaches the range check and gets its message.
        auto value = [&](std::string& out) -> bool {
            if (inlineValue) {
                out = *inlineValue;
                return true;
            }
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        // Switches take no value: "--headless=1" fails this test and falls through to the unknown
        // option error.
        if (name == "--headless" && !inlineValue) {
            o.headless = true;
        } else if (name == "--verbose" && !inlineValue) {
            o.verbose = true;
        } else if ((name == "--help" || name == "-h") && !inlineValue) {
            o.help = true;
        } else if (name == "--seconds") {
            double s;
            if (!value(v) || !ParseDouble(v, s) || s < 0) return fail("--seconds needs a number of seconds >= 0");
            o.seconds = s;
        } else if (name == "--dt") {
            double d;
            // The range is checked on the double, before the narrowing to float.
            if (!value(v) || !ParseDouble(v, d) || d < MinDeltaTime || d > MaxDeltaTime)
                return fail("--dt needs a frame time in seconds from 0.0001 to 1");
            o.deltaTime = static_cast<float>(d);
        } else if (name == "--seed") {
            uint64_t n;
            if (!value(v) || !ParseUnsigned(v, n)) return fail("--seed needs a whole number >= 0");
            o.seed = n;
        } else if (name == "--data-dir") {
            if (!value(v) || v.empty()) return fail("--data-dir needs a directory");
            o.dataDirectory = v;
        } else if (name == "--screenshot") {
            if (!value(v) || v.empty()) return fail("--screenshot needs a file name");
            o.screenshotPath = v;
        } else if (name == "--tap") {
            std::string why;
            if (!value(v)) return fail("--tap needs X,Y@T or NAME@T");
            auto tap = ScriptedTap::Parse(v, &why);
            if (!tap) return fail("--tap " + v + ": " + why);
            // Taps pile up in the order given, while a repeated single-value option overwrites the
            // earlier one.
            o.taps.push_back(std::move(*tap));
        } else if (name == "--backend") {
            if (!value(v) || (v.rfind("http://", 0) != 0 && v.rfind("https://", 0) != 0))
                return fail("--backend needs an address starting with http:// or https://");
            o.backendUrl = v;
        } else if (name == "--list-taps") {
            if (!value(v) || v.empty()) return fail("--list-taps needs a file name");
            o.listTapsPath = v;
        } else {
            // No value was taken on this path, so args[i] is still the option itself, with any
            // "=value" part.
            return fail("unknown option: " + args[i]);
        }
    }
    return o;
}

} // namespace vellora::engine
