#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace vellora {

// One look layer of a ship view: the objects shown for that look level and
// its wake trail. So far the trail is a flag; its particles come with the
// ship views.
class ShipUpgradeLayerUI : public engine::Component {
public:
    engine::Ref<engine::GameObject> mainContainer;
    bool trailPlaying = false;

    // Shows or hides the layer's objects.
    void SetActive(bool active) {
        if (mainContainer) mainContainer->SetActive(active);
    }
    // Plays (true) or stops (false) the wake trail.
    void TrailSetActive(bool active) { trailPlaying = active; }
};

} // namespace vellora
