#pragma once
#include <utility>

#include "engine/Static.h"

namespace vellora {

class MonumentModel;

// The monument commands: start a stage, claim a due one, the ad speed-up
// and the instant finish. Each takes (world, ordinal) and does nothing for
// a monument the save lacks; after a change it refreshes the open monument
// window and reschedules the monument notifications.
//
//   MonumentManager::StartBuilding(1, 1);
//   MonumentManager::CheckDoneAndClaimReward(1, 1); // only online, once due
class MonumentManager {
public:
    MonumentManager() = delete;

    // The monument whose time-reduction ad is pending: (world, ordinal).
    static inline engine::Static<std::pair<int, int>> CurrentAdTarget{std::pair<int, int>{0, 0}};

    // The monument of that world and ordinal in the save, or null.
    static MonumentModel* Find(int worldID, int monumentOrd);

    // Only with no stage running, one left, the server time fresh and the
    // coins enough.
    static void StartBuilding(int worldID, int monumentOrd);
    // Claims the running stage with its box once due, only online.
    static void CheckDoneAndClaimReward(int worldID, int monumentOrd);
    // Shows the time-reduction ad while the stage allows one and an ad is loaded.
    static void ReduceWithAds(int worldID, int monumentOrd);
    // One watched ad: 30 minutes off, while a stage runs and ads remain.
    static void ProcessReduceTimeAd(int worldID, int monumentOrd);
    // Pays the gems and makes the running stage due now. False, with
    // nothing changed, when no stage runs or the gems do not pay it now.
    static bool FinishNowWithGems(int worldID, int monumentOrd);
};

} // namespace vellora
