#pragma once
#include <string>

namespace vellora {

// Facing of ships, dock sections, station buildings and characters at stations:
// right, top right, top left, left, bottom left, bottom right.
enum class Orientation { none = 0, R = 1, TR = 2, TL = 3, L = 4, BL = 5, BR = 6 };

// The member name, as log lines print a facing; a value without one gives its number.
inline std::string OrientationName(Orientation orientation) {
    switch (orientation) {
    case Orientation::none: return "none";
    case Orientation::R: return "R";
    case Orientation::TR: return "TR";
    case Orientation::TL: return "TL";
    case Orientation::L: return "L";
    case Orientation::BL: return "BL";
    case Orientation::BR: return "BR";
    }
    return std::to_string(static_cast<int>(orientation));
}

} // namespace vellora
