#pragma once
#include "engine/Event.h"
#include "engine/Static.h"

namespace vellora {

// The day and night clock of the current world. The cycle stays held at
// 22:45 (Day) until the player may see night; that unlock comes with the
// progress locks, so for now daylight never changes.
class DaylightManager {
public:
    DaylightManager() = delete;

    enum class DaylightMode { None = 0, Day = 1, Night = 2, Dawn = 3, Dusk = 4 };

    // The current phase; None until the first update. While Night every
    // station step and cycle time is doubled.
    static engine::Static<DaylightMode> CurrentDaylight;
    // A station step or cycle of that length in the current phase.
    static float DoubledAtNight(float seconds) {
        return CurrentDaylight == DaylightMode::Night ? seconds * 2.0f : seconds;
    }
    static engine::Static<float> CurrentDimLevel;
    // After the clock moved into another phase.
    static inline engine::Event<> OnDaylightChangedEvent;

    // Average output factor of an idle span starting now: daylight minutes
    // count fully, night minutes half; 1 while the cycle is held and for a
    // span of 0 or less.
    static float DiscountedIdleDaylightFactor(float idleTimeS);
    // Advances the clock by an idle span (two game minutes per real second);
    // a span of 0 or less leaves the clock where it is.
    static void ProcessIdleTime(float idleTimeS);
    // The half-second tick: two game minutes per real second, held at 1365
    // while daylight may not change; nothing while idle income waits or before
    // the main scene is loaded.
    static void ProcessTimeTick(float timer);
    // Phase and level from the clock; the event on a phase change.
    static void UpdateDaylight();

private:
    static bool DaylightMayChange();
};

} // namespace vellora
