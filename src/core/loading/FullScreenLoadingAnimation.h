#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SingleInstance.h"
#include "engine/time/TimerHandle.h"

namespace vellora {

// The busy overlay: a full-screen panel above the windows and the HUD that
// swallows every tap while the game waits (for the backend, an ad, a
// sign-in). Shown until hidden, or with one pending timed hide.
//
//   FullScreenLoadingAnimation::instance->Activate(6.0f); // hides itself after 6 s
//   FullScreenLoadingAnimation::instance->Deactivate();
class FullScreenLoadingAnimation : public engine::Component, public engine::SingleInstance<FullScreenLoadingAnimation> {
public:
    engine::Ref<engine::GameObject> fullScreenPanel;

    // Shows the overlay; with timeS above 0.001 it hides again after timeS
    // seconds. A new call replaces the pending hide.
    void Activate(float timeS);
    void Deactivate();

    bool shown() const { return fullScreenPanel && fullScreenPanel->activeSelf(); }

protected:
    void Awake() override { ClaimInstance(); }

private:
    void SetShown(bool shown);

    engine::TimerHandle hide_;
};

} // namespace vellora
