#include "services/GameAnalyticsLaunchHelper.h"

#include "core/boot/GameServices.h"
#include "services/analytics/IAnalytics.h"

namespace vellora {

void GameAnalyticsLaunchHelper::Start() {
    if (!initializeOnStart) return;
    GameServices& services = GameServices::Current();
    if (services.analytics) {
        if (services.rewardedAds) services.analytics->SubscribeAdRevenue(*services.rewardedAds);
        services.analytics->Initialize();
    }
    GameAnalyticsInitialized = true;
}

} // namespace vellora
