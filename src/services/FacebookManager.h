#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/SingleInstance.h"
#include "engine/time/Routine.h"

namespace vellora {

// Starts the social service 5 s after the ad service, and activates the app
// again on every resume (or initialises it then, once the wait has passed).
class FacebookManager : public engine::Component, public engine::SingleInstance<FacebookManager> {
public:
    static constexpr float StartDelayS = 5.0f;

    bool facebookCanBeStarted = false;

    // The social service's standard tutorial-completion event.
    void LogTutorialComplete();

protected:
    void Awake() override { owner_ = ClaimInstance(true); }
    void Start() override;
    void OnApplicationPause(bool paused) override;

private:
    engine::Routine Launch();
    void Init();

    bool owner_ = false;
};

} // namespace vellora
