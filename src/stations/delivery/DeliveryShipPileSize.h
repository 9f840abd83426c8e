#pragma once

namespace vellora {

// How many cargo boxes a ship's pile shows (DeliveryShipPileUI::Size).
enum class DeliveryShipPileSize { none = 0, small = 1, medium = 2, large = 3 };

} // namespace vellora
