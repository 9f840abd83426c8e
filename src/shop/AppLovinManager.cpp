#include "shop/AppLovinManager.h"

#include "core/LogHelper.h"
#include "core/boot/LoadingScreenUI.h"
#include "core/economy/IdleCashManager.h"
#include "core/device/PlayerPrefs.h"
#include "engine/platform/Platform.h"
#include "production/boosts/BoostManager.h"
#include "production/orders/ExportOrderHandler.h"
#include "shop/NoAdWindow.h"

namespace vellora {

engine::Static<bool> AppLovinManager::AdPlaying = false;

namespace {
engine::Static<bool> rewardedAdReady = false;
} // namespace

bool AppLovinManager::IsRewardedAdReady() { return rewardedAdReady; }

void AppLovinManager::ReportRewardedAdLoaded() {
    rewardedAdReady = true;
    OnRewardedAdLoadedEvent.Raise();
}

void AppLovinManager::Start() {
    if (!initializeOnStart) return;
    SDKInitialized = true;
    if (engine::Platform::Current().kind() != engine::PlatformKind::Android ||
        SaveGameManager::PlayerPrefs::HasGDPRConsent()) {
        GDPRHandled = true;
        return;
    }
    if (LoadingScreenUI::instance) {
        LoadingScreenUI::instance->OpenGDPRDialog();
        return;
    }
    // Nobody could answer: the start-up would wait for ever.
    LogHelper::LogWarning("No loading screen to ask for consent. The start-up goes on without an answer.");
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
    // Stand-in: no ad service shows a ready ad yet; asking uses it up.
    if (IsRewardedAdReady()) {
        rewardedAdReady = false;
        return;
    }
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
