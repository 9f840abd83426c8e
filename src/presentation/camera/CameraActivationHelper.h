#pragma once
#include "engine/scene/Component.h"

namespace vellora {

// Keeps the camera on its object switched off until the loading is done.
class CameraActivationHelper : public engine::Component {
public:
    void ActivateCamera();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace vellora
