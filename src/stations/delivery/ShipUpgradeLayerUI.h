#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace vellora {
namespace engine {
class ParticleSystem;
}

// One look layer of a ship view: the objects shown for that look level and
// its wake, whose particles play while the ship sails that way.
//
// Its template is built by content/stations/DeliveryPrefabs.cpp.
class ShipUpgradeLayerUI : public engine::Component {
public:
    engine::Ref<engine::GameObject> mainContainer;
    std::vector<engine::Ref<engine::ParticleSystem>> particles;

    // Shows or hides the layer's objects.
    void SetActive(bool active) {
        if (mainContainer) mainContainer->SetActive(active);
    }
    // Plays (true) or stops (false) every particle effect of the wake.
    void TrailSetActive(bool active);
    bool trailPlaying() const;
};

} // namespace vellora
