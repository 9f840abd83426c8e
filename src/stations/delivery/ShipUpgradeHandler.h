#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace vellora {

class ShipUpgradeLayerUI;

// Shows a ship view's look level: one layer per level from 0, only the
// current one shown.
//
// Its template is built by content/stations/DeliveryPrefabs.cpp.
class ShipUpgradeHandler : public engine::Component {
public:
    std::vector<engine::Ref<ShipUpgradeLayerUI>> upgradeLayers;

    // Hides every layer, then shows layer `level`. A level without a layer
    // leaves them all hidden and logs a warning.
    void SetVisualUpgradeLevel(int level);
    void DisableAllUpgradeLayers();
    // Plays or stops the trail of layer 0.
    void TrailSetActive(bool active);
};

} // namespace vellora
