#pragma once
#include "engine/time/DateTime.h"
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

    // Gems of the fourfold collection.
    static constexpr int IdleCashGemPrice = 30;
    // The counted time away: three hours.
    static constexpr int MaxIdleTimeS = 10800;
    static constexpr int MaxIdleTimeFree = 10800;
    // The full length of the welcome-back time bar: twelve hours.
    static constexpr int MaxIdleTimePurchase = 43200;
    // The share of the running rate that idle time earns without boosts.
    static float IdleFactor() { return 0.5f; }

    // Raised after pending idle coins were handed out, and after the
    // first-welcome or new-world window was closed.
    using OnIdleCashAdded = engine::Event<>;
    static inline OnIdleCashAdded OnIdleCashAddedEvent;

    // From the current world's last save to the last idle process; never
    // negative (a device clock set back counts as no time away), not capped.
    static engine::TimeSpan IdleTime;
    // IdleTime capped at MaxIdleTimeS.
    static engine::TimeSpan IdleTimeClamped();
    // Idle coins waiting to be granted.
    static double CurrentIdleCash;
    // The idle boost factor of the last process exceeded 1.01.
    static bool IdleHadDiscountedBoost;
    // Grant twice the pending coins (the welcome-back ad was watched).
    static bool IdleHasBeenDoubled;
    // Grant four times the pending coins (the gems were paid).
    static bool IdleHasBeenGemed;
    // An idle process runs: pending coins not yet granted.
    static bool IdleCashInProgress;
    // The last idle process has ended and OnIdleCashAddedEvent was raised for
    // it. Listeners made after that (a world switch builds its stations while
    // the welcome-back window is open) catch up with it when they start.
    static bool IdleCashReported;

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

    // The time away and its income: at a world load or switch (loadingWorld)
    // the welcome-back window opens; at a resume a longer absence opens it
    // and a shorter one is granted at once.
    static void StartIdleProcess(bool loadingWorld);
    // Grants the pending coins (twice or four times when marked) and ends
    // the process. Nothing while no income is pending, so a late or repeated
    // call grants nothing. silent: no coin flight.
    static void AddIdleCash(bool silent);
    // Reward of the "WelcomeBack" ad: the pending coins are doubled and the
    // window closes with them. Ignored when nothing is pending.
    static void ProcessWelcomeBackAd();
    // Pays the gems for the fourfold collection; nothing when short of gems
    // or nothing is pending.
    static void PurchaseIdleWithGems();
    // The first-welcome or new-world layout was closed: the process ends
    // without a grant.
    static void ReportInitWorldClose();
    // What another world earned since its last save, for the world switch;
    // 0 when no rate is stored for it or the save lacks it.
    static double GetProjectedIdleCashOtherWorld(int worldID);
};

} // namespace vellora
