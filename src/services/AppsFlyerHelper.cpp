#include "services/AppsFlyerHelper.h"

#include <algorithm>
#include <cmath>

#include "core/GameData.h"
#include "services/ReportingEventsManager.h"

namespace vellora {

std::string AppsFlyerHelper::TutorialStepName(int step) {
    static const char* const names[] = {
        "world1_unlocked",
        "ship1_sent_back",
        "carrier_dock_sent_back",
        "carrier_export_sent_back",
        "export_ship_sent",
        "quest1_done",
        "ship_level_upgraded",
        "ship_automated",
        "star1",
        "battle1_completed",
        "ship2_unlocked",
        "card_ugraded",
        "star2",
        "factory1_unlocked",
    };
    if (step < 1 || step > 14) return {};
    return names[step - 1];
}

void AppsFlyerHelper::ReportProgress(const std::string& progressType, int value) {
    const StatisticsModel& stats = GameData::Data().Statistics;
    ReportingEventsManager::Send("attribution", progressType,
                                 {{"value", std::to_string(value)},
                                  {"progress", std::to_string(stats.Progress)},
                                  {"session_id", std::to_string(stats.SessionID)}});
}

void AppsFlyerHelper::ReportChampion(int id, const std::string& reportType, int level, int evolve) {
    const StatisticsModel& stats = GameData::Data().Statistics;
    ReportingEventsManager::Send("attribution", "progress_manager",
                                 {{"manager_name", std::to_string(id)},
                                  {"manager_level_type", reportType},
                                  {"manager_level", std::to_string(level)},
                                  {"manager_evolve", std::to_string(evolve)},
                                  {"progress", std::to_string(stats.Progress)},
                                  {"session_id", std::to_string(stats.SessionID)}});
}

void AppsFlyerHelper::RewardedVideoError(const std::string& placement, const std::string& errorType,
                                         const std::string& errorCode, const std::string& network) {
    const StatisticsModel& stats = GameData::Data().Statistics;
    ReportingEventsManager::Send("attribution", "rv_error",
                                 {{"ErrorType", errorType},
                                  {"ErrorCode", errorCode},
                                  {"network", network},
                                  {"placement", placement},
                                  {"progress", std::to_string(stats.Progress)},
                                  {"session_id", std::to_string(stats.SessionID)}});
}

void AppsFlyerHelper::ReportTimer() {
    StatisticsModel& stats = GameData::Data().Statistics;
    const double minutes = std::floor(stats.ScreenTimeH.ToDouble() * 60.0);
    if (!(minutes >= 2.0) || minutes <= stats.ReportedPlayMinute || stats.ReportedPlayMinute >= 60) return;
    stats.ReportedPlayMinute = static_cast<int>(std::min(minutes, 1.0e9));
    ReportingEventsManager::Send("attribution", "timer",
                                 {{"time", std::to_string(stats.ReportedPlayMinute)},
                                  {"progress", std::to_string(stats.Progress)},
                                  {"session_id", std::to_string(stats.SessionID)}});
}

void AppsFlyerHelper::ReportTutorialStep(int step) {
    const StatisticsModel& stats = GameData::Data().Statistics;
    ReportingEventsManager::Send("attribution", "tutorial",
                                 {{"step", std::to_string(step)},
                                  {"step_name", TutorialStepName(step)},
                                  {"progress", std::to_string(stats.Progress)},
                                  {"session_id", std::to_string(stats.SessionID)}});
    if (step == 14) ReportingEventsManager::Send("attribution", "tutorial_finish");
}

} // namespace vellora
