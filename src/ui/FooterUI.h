#pragma once
#include "production/locks/FooterButtonType.h"

namespace vellora {

// The footer bar. Only its button kinds so far, which the progress locks
// answer for; the bar and its buttons come with the HUD.
class FooterUI {
public:
    using ButtonType = FooterButtonType;
};

} // namespace vellora
