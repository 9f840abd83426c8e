#pragma once
#include "production/StationType.h"

namespace vellora {

// Rewards for station level-ups that reach the next level step. A stand-in
// until the level-up reward table exists: no reward is granted yet.
class LevelUpRewardManager {
public:
    LevelUpRewardManager() = delete;

    // Called before the level changes; shipOrd 0 for stations without slots.
    static void ReportLevelUp(StationType stationType, int oldLevel, int newLevel, int dockOrd, int shipOrd);
};

} // namespace vellora
