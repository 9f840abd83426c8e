/*
 * Both entry points cancel the stored timer before touching the panel, so an earlier timed hide
 * cannot cut short a newer showing of the overlay.
 */
#include "core/loading/FullScreenLoadingAnimation.h"

namespace vellora {

void FullScreenLoadingAnimation::SetShown(bool shown) {
    if (fullScreenPanel) fullScreenPanel->SetActive(shown);
}

void FullScreenLoadingAnimation::Activate(float timeS) {
    CancelInvoke(hide_);
    hide_ = {};
    SetShown(true);
    if (timeS > 0.001f) hide_ = Invoke(&FullScreenLoadingAnimation::Deactivate, timeS);
}

void FullScreenLoadingAnimation::Deactivate() {
    CancelInvoke(hide_);
    hide_ = {};
    SetShown(false);
}

} // namespace vellora
