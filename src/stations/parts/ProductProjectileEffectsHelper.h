#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace vellora {

// The switchboard of a thrown product's effect: a flame while it is held
// (optional), a trail in flight and a burst where it lands. A panel that is
// shown plays its particles from the start.
//
// Its template is built by content/stations/ProjectilePrefabs.cpp.
class ProductProjectileEffectsHelper : public engine::Component {
public:
    engine::Ref<engine::GameObject> firePanel; // optional
    engine::Ref<engine::GameObject> trailPanel;
    engine::Ref<engine::GameObject> impactPanel;

    // Held (the flame by `active`), trail and impact off.
    void SetActive(bool active);
    // The trail on.
    void StartFlying();
    // The impact on, trail and flame off.
    void Arrived();
};

} // namespace vellora
