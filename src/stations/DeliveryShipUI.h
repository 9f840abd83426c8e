#pragma once
#include "engine/scene/Component.h"

namespace vellora {

// The ship view of a delivery slot. So far it shows the look level on the
// ship's upgrade handlers; sailing, cargo and skipper come with the ship views.
class DeliveryShipUI : public engine::Component {
public:
    int currentVisualLevel = 0;

    // The level clamped to 0..14 goes to every upgrade handler of the ship
    // (its own object and below). `init` plays no part.
    void SetUpgradeLevel(int newLevel, bool init);
};

} // namespace vellora
