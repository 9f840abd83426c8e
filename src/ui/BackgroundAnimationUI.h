#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/SingleInstance.h"

namespace vellora {

// The reward particles that fly to the title bar. Only what the economy
// calls so far; the emitters come with the reward flights.
class BackgroundAnimationUI : public engine::Component, public engine::SingleInstance<BackgroundAnimationUI> {
public:
    // A burst of that many coins flying to the title bar's coin icon.
    void PlayCoinAnimationTitleBar(int /*amount*/) {}

protected:
    void Awake() override { ClaimInstance(); }
};

} // namespace vellora
