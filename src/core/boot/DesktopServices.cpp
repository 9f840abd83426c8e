/*
 * Fills the ad, analytics, attribution, crash, social and notification slots of the current
 * GameServices in place and leaves its backend as it is.
 */
#include "core/boot/DesktopServices.h"

#include <memory>

#include "content/hud/ScreenPrefabs.h"
#include "core/boot/GameServices.h"
#include "engine/platform/Platform.h"
#include "services/analytics/JsonLinesAnalytics.h"
#include "services/attribution/FileAttribution.h"
#include "services/attribution/FileCrashReporting.h"
#include "services/attribution/FileSocial.h"
#include "services/notifications/DesktopLocalNotifications.h"
#include "shop/ads/LocalRewardedAds.h"

namespace vellora {

void DesktopServices::InstallAdsAndAnalytics() {
    // A reference, so the slots are set in the installed struct itself; a later
    // GameServices::Install replaces the whole struct and these slots with it.
    GameServices& services = GameServices::Current();
    services.rewardedAds = std::make_shared<LocalRewardedAds>(&ScreenPrefabs::BuildAdPlaceholder);
    const std::string dataDirectory = engine::Platform::Current().dataDirectory();
    // The backend is handed over here, so it has to be installed before this runs.
    auto analytics = std::make_shared<JsonLinesAnalytics>(dataDirectory, services.backend);
    services.analytics = analytics;
    // The other outside services write beside the analytics events.
    services.attribution = std::make_shared<FileAttribution>(dataDirectory, analytics);
    services.crashReporting = std::make_shared<FileCrashReporting>(analytics);
    services.social = std::make_shared<FileSocial>(analytics);
    services.localNotifications = std::make_shared<DesktopLocalNotifications>(dataDirectory);
}

} // namespace vellora
