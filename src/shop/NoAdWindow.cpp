/*
 * Offers a retry after an ad request found no ad. Open shows the retry state and binds the button
 * to one placement; Retry swaps it for the loading state and starts a routine that waits 1.8 s,
 * closes the window and asks AppLovinManager for that placement again.
 */
#include "shop/NoAdWindow.h"

#include "engine/text/Text.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "shop/AppLovinManager.h"

namespace vellora {
namespace {

void SetShown(engine::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}

} // namespace

void NoAdWindow::Open() { Open(AppLovinManager::instance ? AppLovinManager::instance->CurrentPlacement : ""); }

void NoAdWindow::Open(const std::string& placementID) {
    SetShown(retryButton ? retryButton->gameObject() : nullptr, true);
    SetShown(infoText.get(), true);
    SetShown(loadingButton.get(), false);
    SetShown(loadingText ? loadingText->gameObject() : nullptr, false);
    if (retryButton) {
        retryButton->onClick.RemoveAllListeners();
        retryButton->onClick.AddListener([this, placementID] { Retry(placementID); });
    }
    WindowBase::Open();
}

void NoAdWindow::Retry(const std::string& placementID) {
    SetShown(retryButton ? retryButton->gameObject() : nullptr, false);
    SetShown(infoText.get(), false);
    SetShown(loadingButton.get(), true);
    SetShown(loadingText ? loadingText->gameObject() : nullptr, true);
    StartCoroutine(RetryRoutine(placementID));
}

// The placement is taken by value because the routine outlives the call that started it, and a
// reference could dangle after the first wait.
engine::Routine NoAdWindow::RetryRoutine(std::string placementID) {
    float elapsed = 0.0f;
    float dotTimer = 0.0f;
    int dots = 1;
    while (elapsed < retryWaitTime) {
        if (dotTimer > dotStepS) {
            std::string text = "Loading";
            for (int i = 0; i < dots; ++i) text += " .";
            if (loadingText) loadingText->text = text;
            // The label cycles through 1, 2, 3 and 0 dots.
            dots = (dots + 1) % 4;
            dotTimer = 0.0f;
        }
        dotTimer += engine::Time::deltaTime();
        elapsed += engine::Time::deltaTime();
        co_await engine::NextFrame{};
    }
    // A window found closed here drops the request. Close comes before the new request, which may
    // open this window again if there is still no ad.
    if (!IsOpen()) co_return;
    Close();
    if (AppLovinManager::instance) AppLovinManager::instance->ShowRewardedVideo(placementID);
}

} // namespace vellora
