#include "shop/AppLovinManager.h"

#include "core/economy/IdleCashManager.h"
#include "core/device/PlayerPrefs.h"
#include "engine/platform/Platform.h"
#include "production/orders/ExportOrderHandler.h"

namespace vellora {

engine::Static<bool> AppLovinManager::AdPlaying = false;

bool AppLovinManager::IsRewardedAdReady() { return false; }

void AppLovinManager::Start() {
    if (!initializeOnStart) return;
    SDKInitialized = true;
    if (engine::Platform::Current().kind() != engine::PlatformKind::Android ||
        SaveGameManager::PlayerPrefs::HasGDPRConsent())
        GDPRHandled = true;
}

void AppLovinManager::AndroidConsentHandled() {
    SaveGameManager::PlayerPrefs::SetGDPRConsent();
    GDPRHandled = true;
}

void AppLovinManager::ShowDoubleExportOrderAd() { ShowRewardedAd("DoubleExportOrder"); }
void AppLovinManager::ShowNewExportOrderAd() { ShowRewardedAd("NewExportOrder"); }
void AppLovinManager::ShowAcceptExportOrderAd() { ShowRewardedAd("AcceptExportOrder"); }
void AppLovinManager::ShowWelcomeBackAd() { ShowRewardedAd("WelcomeBack"); }

// Stand-in: no ad is ever ready, and the no-ad window comes with the windows.
void AppLovinManager::ShowRewardedAd(const char* placement) { CurrentPlacement = placement; }

void AppLovinManager::HandleReward() {
    if (CurrentPlacement == "WelcomeBack") {
        IdleCashManager::ProcessWelcomeBackAd();
        return;
    }
    if (ExportOrderHandler* order = ExportOrderHandler::Instance()) {
        if (CurrentPlacement == "AcceptExportOrder") order->AcceptExportOrderRewardedCallback();
        else if (CurrentPlacement == "DoubleExportOrder") order->DoubleExportOrderRewardedCallback();
        else if (CurrentPlacement == "NewExportOrder") order->NewExportOrdersRewardedCallback();
    }
}

} // namespace vellora
