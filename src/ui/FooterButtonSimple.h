#pragma once
#include "production/locks/FooterButtonLockedState.h"

namespace vellora {

// A plain footer button. Only its lock looks so far; the button comes with
// the HUD.
class FooterButtonSimple {
public:
    using LockedState = FooterButtonLockedState;
};

} // namespace vellora
