#pragma once

namespace vellora {

// A plain footer button. Only its lock looks so far; the button comes with
// the HUD.
class FooterButtonSimple {
public:
    enum class LockedState { none = 0, unlocked = 1, locked = 2, unlockable = 3 };
};

} // namespace vellora
