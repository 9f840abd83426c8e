#pragma once
#include "engine/Event.h"

namespace vellora {

// Income of the time away. A world earns by itself only through the stations
// that run without taps (managed delivery slots, carriers and export station,
// unlocked factories): its idle rate is the money value of what the slowest
// link of each dock lets through, capped by what the export station ships.
// The rate is recomputed when something changes it; the income of the time
// away only when a world loads, is switched to or the app resumes.
//
// While IdleCashInProgress the pending coins wait in the welcome-back window:
// the throughputs use the daylight cycle times, saves keep the world's old
// save time, the day clock stands still and no second idle process starts.
// None of this state is saved.
class IdleCashManager {
public:
    IdleCashManager() = delete;

    // The share of the running rate that idle time earns without boosts.
    static float IdleFactor() { return 0.5f; }

    // Raised once pending idle income has been handed out.
    static inline engine::Event<> OnIdleCashAddedEvent;

    // Idle income is waiting to be collected in the welcome-back window.
    static bool IdleCashInProgress;

    // Goods per second of a dock's delivery slots: the unlocked managed ones,
    // or every slot with ignoreManaged.
    static double DeliveriesPerformancePerSecond(int worldID, int dockOrd, bool ignoreManaged);
    // The dock's carrier when managed (or ignoreManaged); otherwise 0.
    static double CarrierPerformancePerSecond(int worldID, int dockOrd, bool ignoreManaged);
    // The dock's factory; it needs no manager.
    static double FactoryPerformancePerSecond(int worldID, int dockOrd);
    // The export station when managed (or ignoreManaged); otherwise 0.
    static double ExportPerformancePerSecond(int worldID, bool ignoreManaged);
    // The dock's throughput: its slowest link.
    static double SidePerformanceTotal(int worldID, int dockOrd, bool ignoreManaged);

    // The idle coins per second of a world (0: the current one), stored as
    // that world's rate and, for the current world, cached.
    static double CalculateIdleCashPerSecond(int worldID);
    // The cached rate of the current world, recomputed first when not above 0.
    static double IdleCashPerSecond();
    // Worlds 1, 2 and 3, in that order.
    static void CalculatePerSecForAllWorlds();

    // The idle time and income of the current world; loadingWorld at a world load.
    static void StartIdleProcess(bool loadingWorld);
    // Reward of the welcome-back rewarded ad.
    static void ProcessWelcomeBackAd();
};

} // namespace vellora
