#pragma once

namespace vellora {

// Facing of ships, dock sections, station buildings and characters at stations:
// right, top right, top left, left, bottom left, bottom right.
enum class Orientation { none = 0, R = 1, TR = 2, TL = 3, L = 4, BL = 5, BR = 6 };

} // namespace vellora
