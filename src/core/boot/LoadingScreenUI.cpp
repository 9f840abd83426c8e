/*
 * Eases the shown percentage towards the target each frame, writes it back to LoadingScreenManager
 * and prints it. The done event starts a delayed routine that switches off the camera and then the
 * object itself. A second copy marks itself in Awake, and that mark keeps it from subscribing,
 * from setting up the screen and from moving the percentage a second time per frame.
 */
#include "core/boot/LoadingScreenUI.h"

#include <algorithm>
#include <cmath>

#include "core/LogHelper.h"
#include "core/boot/InitGame.h"
#include "core/boot/LoadingScreenManager.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/text/Text.h"
#include "engine/time/Time.h"
#include "shop/AppLovinManager.h"

#ifndef VELLORA_PRIVACY_URL
#define VELLORA_PRIVACY_URL "https://vellora.example/privacy"
#endif
#ifndef VELLORA_TERMS_URL
#define VELLORA_TERMS_URL "https://vellora.example/terms"
#endif

namespace vellora {

const char* LoadingScreenUI::PrivacyUrl() { return VELLORA_PRIVACY_URL; }
const char* LoadingScreenUI::TermsUrl() { return VELLORA_TERMS_URL; }

std::string LoadingScreenUI::ProgressLabel(float shown) {
    // NaN compares false everywhere, so it lands on 0.
    const float rounded = std::ceil(shown);
    // The range is settled before the cast, because converting a float that does not fit an int is
    // undefined. A shown 41.2 is rounded to 42 and reads "42 %".
    const int percent = rounded >= 100.0f ? 100 : rounded > 0.0f ? static_cast<int>(rounded) : 0;
    return std::to_string(percent) + " %";
}

void LoadingScreenUI::Awake() {
    if (!ClaimInstance(true)) duplicate_ = true;
}

void LoadingScreenUI::OnEnable() {
    if (!duplicate_) InitGame::OnLoadingDoneEvent.Add(this, &LoadingScreenUI::OnLoadingDone);
}

void LoadingScreenUI::OnDisable() { InitGame::OnLoadingDoneEvent.Remove(this, &LoadingScreenUI::OnLoadingDone); }

void LoadingScreenUI::Start() {
    if (duplicate_) return;
    if (GDPRDialog) GDPRDialog->SetActive(false);
    gameObject()->SetActive(true);
    if (loadingScreenCamera) loadingScreenCamera->SetEnabled(true);
}

void LoadingScreenUI::Update() {
    if (duplicate_) return;
    const float shown = LoadingScreenManager::CurrentLoadingPercentage();
    // With a speed of 6 and a frame of 0.02 s the factor is 0.12, so a gap of 50 shrinks by 6 in
    // that frame. The cap at 1 keeps a long frame from overshooting the target.
    const float factor = std::min(1.0f, speed * engine::Time::deltaTime());
    const float next = shown + (LoadingScreenManager::NextLoadingPercentage() - shown) * factor;
    // The write must go through the setter, since that is where the threshold latch is set.
    LoadingScreenManager::SetCurrentLoadingPercentage(next);
    if (progressText) progressText->text = ProgressLabel(next);
}

void LoadingScreenUI::OnLoadingDone() { StartCoroutine(HideAfterLoading()); }

engine::Routine LoadingScreenUI::HideAfterLoading() {
    co_await engine::WaitSeconds{HideDelay};
    if (loadingScreenCamera) loadingScreenCamera->SetEnabled(false);
    // Last: hiding ends this routine and the subscription.
    gameObject()->SetActive(false);
}

void LoadingScreenUI::OpenGDPRDialog() {
    LogHelper::Log("Open Consent Dialog");
    if (GDPRDialog) GDPRDialog->SetActive(true);
}

void LoadingScreenUI::AcceptGDPR() {
    if (AppLovinManager::instance) AppLovinManager::instance->AndroidConsentHandled();
    if (GDPRDialog) GDPRDialog->SetActive(false);
}

void LoadingScreenUI::VisitPrivacy() { engine::Platform::Current().OpenURL(PrivacyUrl()); }
void LoadingScreenUI::VisitTerms() { engine::Platform::Current().OpenURL(TermsUrl()); }

} // namespace vellora
