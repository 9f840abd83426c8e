#pragma once
#include <optional>
#include <string>

#include "engine/Vec2.h"

namespace vellora::engine {

// One click of a scripted run (--tap): at simulated second `time`, either at
// a pixel of the screenshot picture (origin top left) or at the centre of the
// shown scene object whose path is `path` ("Canvas/Footer/ShopButton").
struct ScriptedTap {
    double time = 0.0;
    // Empty: a tap at `pixel`.
    std::string path;
    Vec2 pixel;

    bool byName() const { return !path.empty(); }

    // "X,Y@T" or "NAME@T". X, Y and T are finite and not negative; a value
    // that starts like a number must be a point. Null with the reason otherwise.
    static std::optional<ScriptedTap> Parse(const std::string& text, std::string* error);
};

} // namespace vellora::engine
