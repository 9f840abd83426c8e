#include "shop/AppLovinManager.h"

#include "core/economy/IdleCashManager.h"
#include "core/device/PlayerPrefs.h"
#include "engine/platform/Platform.h"
#include "production/boosts/BoostManager.h"
#include "production/orders/ExportOrderHandler.h"
#include "shop/NoAdWindow.h"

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
void AppLovinManager::ShowDoubleIncomeAd() { ShowRewardedAd("IncomeDouble"); }

void AppLovinManager::ShowRewardedAd(const char* placement) {
    CurrentPlacement = placement;
    if (IsRewardedAdReady()) return; // stand-in: no ad service shows it yet
    if (NoAdWindow::instance && !NoAdWindow::instance->IsOpen()) NoAdWindow::instance->Open();
}

void AppLovinManager::HandleReward() {
    if (NoAdWindow::instance && NoAdWindow::instance->IsOpen()) NoAdWindow::instance->Close();
    if (CurrentPlacement == "WelcomeBack") {
        IdleCashManager::ProcessWelcomeBackAd();
        return;
    }
    if (CurrentPlacement == "IncomeDouble") {
        BoostManager::ProcessDoubleBoostAd();
        return;
    }
    if (ExportOrderHandler* order = ExportOrderHandler::Instance()) {
        if (CurrentPlacement == "AcceptExportOrder") order->AcceptExportOrderRewardedCallback();
        else if (CurrentPlacement == "DoubleExportOrder") order->DoubleExportOrderRewardedCallback();
        else if (CurrentPlacement == "NewExportOrder") order->NewExportOrdersRewardedCallback();
    }
}

} // namespace vellora
