#pragma once
#include <vector>

#include "engine/Event.h"

namespace vellora {

// Income of the time away. Only what the start-up, the currencies and the
// boosts call so far; the idle rates, the welcome-back process and the
// collection fill these bodies.
class IdleCashManager {
public:
    IdleCashManager() = delete;

    // Idle income is waiting to be collected in the welcome-back window.
    static bool IdleCashInProgress;
    // The share of the running rate that idle time earns without boosts.
    static float IdleFactor() { return 0.5f; }

    // The idle coins per second of a world (0: the current one). No station
    // earns by itself yet, so every rate is 0; the worlds asked for are kept
    // in RateRequests, in order, which is what tests read.
    static double CalculateIdleCashPerSecond(int worldID);
    static std::vector<int> RateRequests;
    // The idle coins per second of every world.
    static void CalculatePerSecForAllWorlds();
    // The idle time and income of the current world; fromStart at a world load.
    static void StartIdleProcess(bool fromStart);
    // Reward of the welcome-back rewarded ad.
    static void ProcessWelcomeBackAd();

    // Raised once pending idle income has been handed out.
    static inline engine::Event<> OnIdleCashAddedEvent;
};

} // namespace vellora
