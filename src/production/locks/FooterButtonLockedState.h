#pragma once

namespace vellora {

// The lock looks of a plain footer button, spelled
// FooterButtonSimple::LockedState by the button; the progress locks give one.
enum class FooterButtonLockedState { none = 0, unlocked = 1, locked = 2, unlockable = 3 };

} // namespace vellora
