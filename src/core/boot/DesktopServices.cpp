#include "core/boot/DesktopServices.h"

#include <memory>

#include "content/ScreenPrefabs.h"
#include "core/boot/GameServices.h"
#include "engine/platform/Platform.h"
#include "services/analytics/JsonLinesAnalytics.h"
#include "shop/ads/LocalRewardedAds.h"

namespace vellora {

void DesktopServices::InstallAdsAndAnalytics() {
    GameServices& services = GameServices::Current();
    services.rewardedAds = std::make_shared<LocalRewardedAds>(&ScreenPrefabs::BuildAdPlaceholder);
    services.analytics =
        std::make_shared<JsonLinesAnalytics>(engine::Platform::Current().dataDirectory(), services.backend);
}

} // namespace vellora
