#pragma once

namespace vellora {

// The footer's button kinds, spelled FooterUI::ButtonType by the footer. Kept
// out of the view so that the progress locks can answer for each kind.
enum class FooterButtonType { none = 0, shop = 1, collectibles = 2, map = 3, battle = 4, main = 5 };

} // namespace vellora
