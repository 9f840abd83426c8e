#pragma once

namespace vellora {

// The footer bar. Only its button kinds so far, which the progress locks
// answer for; the bar and its buttons come with the HUD.
class FooterUI {
public:
    enum class ButtonType { none = 0, shop = 1, collectibles = 2, map = 3, battle = 4, main = 5 };
};

} // namespace vellora
