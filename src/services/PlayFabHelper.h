#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/SingleInstance.h"

namespace vellora {

// The backend's timed checks, on a persistent object of the first scene. So
// far the upload check of the cloud copy, on every local tick; the
// single-login check and the relogin steps come with the backend client.
class PlayFabHelper : public engine::Component, public engine::SingleInstance<PlayFabHelper> {
public:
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
