#pragma once
#include "engine/Static.h"
#include "production/StationType.h"

namespace vellora {

// The previous and next arrows of the four station windows. It remembers the
// station window opened last and walks one dock's cycle: its delivery slots
// up to the first locked one, the export station, the factory (skipped while
// locked) and the carrier. Not saved; a world switch keeps it.
class WindowSwitchHelper {
public:
    WindowSwitchHelper() = delete;

    struct SwitchType {
        StationType type = StationType::Delivery;
        int dockOrd = 0;
        int shipOrd = 0;
        bool operator==(const SwitchType&) const = default;
    };

    static engine::Static<SwitchType> CurrentType;
    // The dock the export window, which has none, goes on with.
    static engine::Static<int> currentDock;

    static void ReportOpen(StationType switchingType, int dockOrd, int shipOrd);
    static void NextClick();
    static void PreviousClick();

    // The last delivery slot the arrows visit: the first locked ship after
    // the unlocked ones, or the last ship when all are unlocked.
    static int LastSlot(int dockOrd);
    // The dock the cycle walks: the remembered one, or dock 1 when the
    // current world lacks it.
    static int CycleDock();
    // The factory of that dock in the current world has a stage.
    static bool FactoryUnlocked(int dockOrd);
};

} // namespace vellora
