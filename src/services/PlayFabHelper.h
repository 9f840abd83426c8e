#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/SingleInstance.h"

namespace vellora {

// The backend's timed steps and checks, on a persistent object of the first
// scene: the relogin, the advertising-id request, the single-login check
// (after 60 s, then every 90 s) and the upload check on every local tick.
class PlayFabHelper : public engine::Component, public engine::SingleInstance<PlayFabHelper> {
public:
    static constexpr float LoginDuplicationFirstS = 60.0f;
    static constexpr float LoginDuplicationPeriodS = 90.0f;

    // A new relogin replaces a waiting one, so one failure chain runs at a time.
    void TriggerRelogin();
    void StopRelogin();
    void TriggerAdvertiserID();
    // The single-login check; its body comes with the cloud sync.
    void CheckLoginDuplication() {}
    // Uploads the save when the server time is fresh, later than the next
    // planned upload, and more than 60 s past the last request.
    void UpdateUserDataInvocation();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    bool subscribed_ = false;
};

} // namespace vellora
