#pragma once

namespace vellora {

// The loading progress behind the loading screen: start-up milestones raise a
// target, the loading screen moves the shown percentage towards it, and the
// shown percentage passing 49 opens the gate for the main scene. The backend
// reports 50 only together with its ready flag, so the gate cannot open early.
class LoadingScreenManager {
public:
    LoadingScreenManager() = delete;

    // The shown percentage. Setting a value above 49 latches ReachedThreshold.
    static float CurrentLoadingPercentage();
    static void SetCurrentLoadingPercentage(float value);
    // The target percentage; it never falls.
    static float NextLoadingPercentage();
    static bool ReachedThreshold();

    // Milestones: each raises the target to its value unless it is higher already.
    static void ReportBalancingLoaded();    // 10
    static void ReportUserDataLoaded();     // 20
    static void ReportGamePlatformInit();   // 30
    static void ReportPlayFabLogin();       // 40
    static void ReportPlayFabDataCompare(); // 50
    static void ReportOfflineRescue();      // 50
    // 50 + ceil(progressRaw * 15) for a load progress of 0..1.
    static void ReportSceneLoadProgress(float progressRaw);
    static void ReportScenePreLoadPart1(); // 66
    static void ReportScenePreLoadPart2(); // 91
    // Exactly 100.
    static void ReportSceneLoaded();
};

} // namespace vellora
