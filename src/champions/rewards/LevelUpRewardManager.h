#pragma once
#include "champions/rewards/LevelUpRewardCatalog.h"
#include "engine/Static.h"
#include "engine/time/Routine.h"
#include "production/StationType.h"

namespace vellora {

// Grants the reward of a level purchase that reaches the station's next
// boost level, starts the station window's reward flight and reports the
// step reached. The granted currencies are reported together 5 s after the
// last reward.
//
//   LevelUpRewardManager::ReportLevelUp(StationType::Delivery, 24, 25, 1, 1); // one token
class LevelUpRewardManager {
public:
    LevelUpRewardManager() = delete;

    // Called before the level changes; newLevel is the level after the
    // purchase; dockOrd 0 for the export station, shipOrd 0 for stations
    // without slots.
    static void ReportLevelUp(StationType stationType, int oldLevel, int newLevel, int dockOrd, int shipOrd);
    // Grants the reward and restarts the grouped report.
    static void ProcessReward(const LevelUpRewardCatalog::LevelUpRewardElement& reward);

    // Granted but not reported yet.
    static engine::Static<int> TokensReportingBuffer;
    static engine::Static<int> GemsReportingBuffer;

private:
    static engine::Routine ReportAfterQuiet();
    static engine::Static<engine::RoutineHandle> reportRoutine_;
};

} // namespace vellora
