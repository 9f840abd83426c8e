#include "shop/AppLovinManager.h"

#include "engine/KeyValueStore.h"
#include "engine/Platform.h"
#include "engine/StaticReset.h"

namespace vellora {

bool AppLovinManager::AdPlaying = false;

namespace {
[[maybe_unused]] const bool reset = engine::StaticReset::Register([] { AppLovinManager::AdPlaying = false; });

bool ConsentStored() {
    engine::KeyValueStore& store = engine::KeyValueStore::Current();
    return store.HasKey("GDPR") && store.GetInt("GDPR") != 0;
}
} // namespace

bool AppLovinManager::IsRewardedAdReady() { return false; }

void AppLovinManager::Start() {
    if (!initializeOnStart) return;
    SDKInitialized = true;
    if (engine::Platform::Current().kind() != engine::PlatformKind::Android || ConsentStored()) GDPRHandled = true;
}

void AppLovinManager::AndroidConsentHandled() {
    engine::KeyValueStore::Current().SetInt("GDPR", 1);
    GDPRHandled = true;
}

void AppLovinManager::ShowDoubleExportOrderAd() { ShowRewardedAd("DoubleExportOrder"); }
void AppLovinManager::ShowNewExportOrderAd() { ShowRewardedAd("NewExportOrder"); }
void AppLovinManager::ShowAcceptExportOrderAd() { ShowRewardedAd("AcceptExportOrder"); }
void AppLovinManager::ShowWelcomeBackAd() { ShowRewardedAd("WelcomeBack"); }

// Stand-in: no ad is ever ready, and the no-ad window comes with the windows.
void AppLovinManager::ShowRewardedAd(const char*) {}

} // namespace vellora
