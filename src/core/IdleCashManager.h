#pragma once

namespace vellora {

// Income of the time away. Only what the start-up calls so far; the idle
// rates, the welcome-back process and the collection fill these bodies.
class IdleCashManager {
public:
    IdleCashManager() = delete;

    // Idle income is waiting to be collected in the welcome-back window.
    static bool IdleCashInProgress;

    // The idle coins per second of every world.
    static void CalculatePerSecForAllWorlds();
    // The idle time and income of the current world; fromStart at a world load.
    static void StartIdleProcess(bool fromStart);
    // Reward of the welcome-back rewarded ad.
    static void ProcessWelcomeBackAd();
};

} // namespace vellora
