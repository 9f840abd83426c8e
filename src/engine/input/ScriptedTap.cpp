/*
 * Turns the text of one tap into a ScriptedTap. Parse splits it at the '@', reads the time, then
 * takes the rest as a point or an object path; the first check that fails ends it with a reason.
 */
#include "engine/input/ScriptedTap.h"

#include <charconv>
#include <cmath>

namespace vellora::engine {
namespace {

bool ParseFinite(std::string_view s, double& out) {
    const char* end = s.data() + s.size();
    const auto r = std::from_chars(s.data(), end, out);
    // The whole text must be used up, so "1.5s" fails; from_chars also reads "inf" and "nan",
    // which isfinite turns away.
    return !s.empty() && r.ec == std::errc() && r.ptr == end && std::isfinite(out);
}

bool LooksNumeric(std::string_view s) {
    const char c = s.empty() ? '\0' : s.front();
    // from_chars takes no leading '+', so "+5,3@1" counts as a point here and is then refused.
    return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.';
}

} // namespace

std::optional<ScriptedTap> ScriptedTap::Parse(const std::string& text, std::string* error) {
    auto fail = [&](const char* why) -> std::optional<ScriptedTap> {
        if (error) *error = why;
        return std::nullopt;
    };
    // A path may hold '@' itself; the time follows the last one.
    const auto at = text.rfind('@');
    if (at == std::string::npos) return fail("expected X,Y@T or NAME@T");
    const std::string_view target = std::string_view(text).substr(0, at);
    ScriptedTap tap;
    if (!ParseFinite(std::string_view(text).substr(at + 1), tap.time) || tap.time < 0.0)
        return fail("the time T must be a number of seconds >= 0");
    if (target.empty()) return fail("expected a point X,Y or an object path before '@'");

    // The first character alone decides: an object named "3Stars" is refused for its missing
    // comma, not taken as a path.
    if (LooksNumeric(target)) {
        const auto comma = target.find(',');
        double x = 0.0, y = 0.0;
        if (comma == std::string_view::npos || !ParseFinite(target.substr(0, comma), x) ||
            !ParseFinite(target.substr(comma + 1), y))
            return fail("a point needs two numbers X,Y");
        if (x < 0.0 || y < 0.0) return fail("a point's X and Y must be >= 0");
        tap.pixel = {static_cast<float>(x), static_cast<float>(y)};
        return tap;
    }
    if (target.front() == '/' || target.back() == '/' || target.find("//") != std::string_view::npos)
        return fail("an object path names objects joined by '/'");
    tap.path = std::string(target);
    return tap;
}

} // namespace vellora::engine
