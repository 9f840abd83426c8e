#pragma once
#include <memory>

#include "services/backend/IBackendClient.h"

namespace vellora {

// --- rewarded ads and game analytics ---
class IAnalytics;
class IRewardedAds;
// --- end of rewarded ads and game analytics ---

// The outside back ends the game talks to, one struct the way the engine's
// back ends are one config: main installs the game's, test fixtures install
// fakes. Back to empty on engine::StaticReset::ResetAll.
struct GameServices {
    std::shared_ptr<IBackendClient> backend;

    // --- rewarded ads and game analytics ---
    // Null: no ad service (no ad is ever ready) and no analytics.
    std::shared_ptr<IRewardedAds> rewardedAds;
    std::shared_ptr<IAnalytics> analytics;
    // --- end of rewarded ads and game analytics ---

    static GameServices& Current();
    static void Install(GameServices services);
};

} // namespace vellora
