#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/SingleInstance.h"

namespace vellora {

// The loading screen. So far only the smoothing of the shown percentage,
// which the start-up's gate needs: every frame the shown percentage moves
// towards the target by speed x frame time of the gap (at most all of it).
// The label, the consent dialog and hiding after loading come with the
// loading screen's view.
class LoadingScreenUI : public engine::Component, public engine::SingleInstance<LoadingScreenUI> {
public:
    float speed = 6.0f;

protected:
    void Awake() override { ClaimInstance(true); }
    void Update() override;
};

} // namespace vellora
