/*
 * Brings up the social service after the ad SDK and activates the app on it, both at launch and on
 * resume. Launch waits and then either activates an initialised service or calls Init, whose
 * success callback does the activation. The resume handler makes the same choice, using
 * facebookCanBeStarted to stay behind Launch's wait.
 */
#include "services/FacebookManager.h"

#include "core/LogHelper.h"
#include "core/boot/GameServices.h"
#include "services/attribution/ISocial.h"
#include "shop/AppLovinManager.h"

namespace vellora {

namespace {
ISocial* Social() { return GameServices::Current().social.get(); }
bool AdSdkReady() { return AppLovinManager::instance && AppLovinManager::instance->SDKInitialized; }
} // namespace

void FacebookManager::Start() {
    if (owner_) StartCoroutine(Launch());
}

engine::Routine FacebookManager::Launch() {
    while (!AdSdkReady()) co_await engine::NextFrame{};
    co_await engine::WaitSeconds{StartDelayS};
    // Set before the service is looked up, so a later resume may still initialise it when this
    // attempt finds none.
    facebookCanBeStarted = true;
    ISocial* social = Social();
    if (!social) co_return;
    if (social->IsInitialized()) social->ActivateApp();
    else Init();
}

void FacebookManager::Init() {
    ISocial* social = Social();
    if (!social) return;
    social->Init(
        [] {
            // The callback captures nothing and fetches the service anew, so it does not depend on
            // this component still existing.
            ISocial* current = Social();
            if (current && current->IsInitialized()) {
                current->ActivateApp();
                LogHelper::Log("Social service initialised");
            } else {
                LogHelper::LogError("Failed to initialise the social service");
            }
        },
        // The engine keeps no time scale to stop; no layer of ours hides the game.
        [](bool hidden) {
            LogHelper::Log(hidden ? "Social service covers the game" : "Social service shows the game");
        });
}

void FacebookManager::OnApplicationPause(bool paused) {
    if (!owner_ || paused) return;
    ISocial* social = Social();
    if (!social) return;
    // Until the flag is set, a resume leaves initialisation to Launch.
    if (social->IsInitialized()) social->ActivateApp();
    else if (facebookCanBeStarted && AdSdkReady()) Init();
}

void FacebookManager::LogTutorialComplete() {
    if (ISocial* social = Social()) social->LogAppEvent("tutorial_completed");
}

} // namespace vellora
