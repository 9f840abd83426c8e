#pragma once
#include <string>

#include "engine/Event.h"
#include "engine/Static.h"

namespace vellora {

// The day and night clock of the current world: two game minutes per real
// second, a day of twelve real minutes. The cycle stays held at 22:45 (Day)
// until the player may see night (ProgressLockCatalog::CanChangeDaylight).
class DaylightManager {
public:
    DaylightManager() = delete;

    enum class DaylightMode { None = 0, Day = 1, Night = 2, Dawn = 3, Dusk = 4 };

    static constexpr float defaultTimeM = 480.0f;
    static constexpr float dawnTimeStart = 420.0f;
    static constexpr float dayTimeStart = 480.0f;
    static constexpr float duskTimeStart = 1320.0f;
    static constexpr float nightTimeStart = 1380.0f;
    static constexpr float dayLengthM = 1440.0f;
    static constexpr float tutorialTimeM = 1365.0f;
    static constexpr float nightLength = 480.0f;
    static constexpr float NightSpeedMult = 0.5f;
    static constexpr float daylightMinutes = 960.0f;

    // The current phase; None until the first update. While Night every
    // station step and cycle time is doubled.
    static engine::Static<DaylightMode> CurrentDaylight;
    // A station step or cycle of that length in the current phase.
    static float DoubledAtNight(float seconds) {
        return CurrentDaylight == DaylightMode::Night ? seconds * 2.0f : seconds;
    }
    // 1 by day, 0 at night, eased between at dawn and dusk.
    static engine::Static<float> CurrentDimLevel;
    // After the clock moved into another phase.
    static inline engine::Event<> OnDaylightChangedEvent;

    // The world's clock in minutes of the day (saved with the world).
    static float CurrentTimeM();
    static void SetCurrentTimeM(float minutes);

    // Average output factor of an idle span starting now: daylight minutes
    // count fully, night minutes half; 1 while the cycle is held and for a
    // span of 0 or less.
    static float DiscountedIdleDaylightFactor(float idleTimeS);
    // Advances the clock by an idle span (whole days dropped); a span of 0
    // or less leaves the clock where it is.
    static void ProcessIdleTime(float idleTimeS);
    // The half-second tick: held at 1365 while daylight may not change;
    // nothing while idle income waits or before the main scene is loaded.
    static void ProcessTimeTick(float timer);
    // Phase and level from the clock; on a phase change the idle rate, the
    // music and the event, in that order.
    static void UpdateDaylight();
    // The night-skip: the clock to 07:00 at once.
    static void InstantDawn();

    // How far into the night, 0..1 (restarting at midnight).
    static float NightProgress();
    // The clock as "hh:mm tt", e.g. "01:00 AM".
    static std::string TimeDisplayString();
};

} // namespace vellora
