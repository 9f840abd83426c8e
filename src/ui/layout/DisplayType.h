#pragma once

namespace vellora {

// The shape of the screen, for moving HUD elements off a notch or a curved
// edge.
enum class DisplayType { none = 0, basic = 1, notch = 2, curved = 3 };

} // namespace vellora
