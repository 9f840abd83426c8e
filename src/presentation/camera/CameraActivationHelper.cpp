/*
 * Switches the object's camera off on awake and on again when InitGame raises its loading-done
 * event. The listener is registered only while the component is enabled, so OnEnable and OnDisable
 * have to stay paired.
 */
#include "presentation/camera/CameraActivationHelper.h"

#include "core/boot/InitGame.h"
#include "engine/render/Camera.h"

namespace vellora {

void CameraActivationHelper::Awake() {
    if (engine::Camera* cam = GetComponent<engine::Camera>()) cam->SetEnabled(false);
}

void CameraActivationHelper::OnEnable() {
    InitGame::OnLoadingDoneEvent.Add(this, &CameraActivationHelper::ActivateCamera);
}

void CameraActivationHelper::OnDisable() {
    InitGame::OnLoadingDoneEvent.Remove(this, &CameraActivationHelper::ActivateCamera);
}

void CameraActivationHelper::ActivateCamera() {
    if (engine::Camera* cam = GetComponent<engine::Camera>()) cam->SetEnabled(true);
}

} // namespace vellora
