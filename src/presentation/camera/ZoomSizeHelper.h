#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace vellora {

namespace engine {
class ParticleSystem;
}

// A world object that grows as the camera zooms out (signs, badges): its size
// goes from scaleMin at relative zoom 0 to scaleMax at 1, and on beyond.
class ZoomSizeHelper : public engine::Component {
public:
    float scaleMin = 1.0f;
    float scaleMax = 1.0f;
    bool isActive = true;
    // Resize the particles of the object's effect instead of the object.
    bool isParticleSystem = false;
    engine::Ref<engine::ParticleSystem> particleSystem;

    void SetSize(float relZoom);
    void SetActive(bool active) { isActive = active; }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace vellora
