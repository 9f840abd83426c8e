/*
 * Keeps the day clock moving and derives the phase and light level from it. Ticks, idle spans and
 * the night-skip each set the clock and then call UpdateDaylight, which announces a phase change
 * to the idle income, the music and the event's listeners. The clock value itself lives in
 * GameData.
 */
#include "presentation/daylight/DaylightManager.h"

#include <cmath>

#include "core/boot/InitGame.h"
#include "core/economy/IdleCashManager.h"
#include "core/GameData.h"
#include "core/media/AudioManager.h"
#include "engine/Mathf.h"
#include "engine/time/DateTime.h"
#include "engine/time/DateTimeFormat.h"
#include "production/locks/ProgressLockCatalog.h"

namespace vellora {

// Starting at None makes the first UpdateDaylight count as a phase change, so listeners get an
// initial event.
engine::Static<DaylightManager::DaylightMode> DaylightManager::CurrentDaylight = DaylightManager::DaylightMode::None;
engine::Static<float> DaylightManager::CurrentDimLevel = 1.0f;

namespace {
constexpr float kWholeDayShare = 0.8333333f; // (960 + 480 x 0.5) / 1440
// 1440 game minutes at two per second make 720 seconds; this must stay in step with the factor 2
// in ProcessTimeTick.
constexpr double kRealSecondsPerDay = 60.0 * 12.0;

bool MayChange() { return ProgressLockCatalog::CanChangeDaylight(); }
} // namespace

float DaylightManager::CurrentTimeM() { return GameData::GameTimeM(); }
void DaylightManager::SetCurrentTimeM(float minutes) { GameData::SetGameTimeM(minutes); }

// Takes the clock as the start of the span, so it must run before ProcessIdleTime moves the clock.
// For 360 s from 05:00 the rest is 720 minutes: 120 before dawn and 600 of day, so the factor is
// (600 + 120 x 0.5) / 720, about 0.92.
float DaylightManager::DiscountedIdleDaylightFactor(float idleTimeS) {
    // The formula divides by the days away: no span, no discount.
    if (!(idleTimeS > 0.0f) || !MayChange()) return 1.0f;
    const float days = static_cast<float>(idleTimeS / kRealSecondsPerDay);
    const float whole = static_cast<float>(static_cast<long long>(std::floor(days)));
    float rest = (days - whole) * 60.0f * 24.0f;
    const float now = CurrentTimeM();
    float pre = 0.0f;
    if (now <= dawnTimeStart) pre = std::min(dawnTimeStart - now, rest);
    rest -= pre;
    const float day = rest > 0.0f ? std::min(daylightMinutes, rest) : 0.0f;
    const float night = rest - day > 0.0f ? pre + (rest - day) : pre;
    float factor = whole * kWholeDayShare / days;
    // A span of exact whole days leaves no rest, and the check avoids dividing zero by zero.
    if (day + night > 0.0f) factor += (days - whole) * ((day + night * NightSpeedMult) / (day + night)) / days;
    return factor;
}

void DaylightManager::ProcessIdleTime(float idleTimeS) {
    // A device clock set back must not turn the day back (nor NaN stop it).
    if (!(idleTimeS > 0.0f)) idleTimeS = 0.0f;
    double days = MayChange() ? idleTimeS / kRealSecondsPerDay : 0.0;
    // Less than one day remains, so a single subtraction below is enough to wrap: 20:00 plus 900 s
    // is 1.25 days, leaving 360 minutes, and 1560 becomes 120, or 02:00.
    days -= std::floor(days);
    float t = CurrentTimeM() + static_cast<float>(days * 24.0 * 60.0);
    if (t >= dayLengthM) t -= dayLengthM;
    SetCurrentTimeM(t);
    UpdateDaylight();
}

void DaylightManager::ProcessTimeTick(float timer) {
    if (IdleCashManager::IdleCashInProgress) return;
    if (!InitGame::instance || !InitGame::instance->MainSceneLoaded) return;
    float t = CurrentTimeM() + 2.0f * timer;
    if (!MayChange()) t = tutorialTimeM;
    if (t >= dayLengthM) t = 0.0f;
    SetCurrentTimeM(t);
    UpdateDaylight();
}

void DaylightManager::UpdateDaylight() {
    const float t = CurrentTimeM();
    DaylightMode phase;
    float level;
    // Both limits are strict: exactly 420 is already Dawn and exactly 1380 is still Dusk, each
    // with level 0, so the light does not jump there.
    if (t < dawnTimeStart || t > nightTimeStart) {
        phase = DaylightMode::Night;
        level = 0.0f;
    } else if (t < dayTimeStart) {
        phase = DaylightMode::Dawn;
        // The exponent below 1 brightens fast at first: halfway, at 450, the level is about 0.76.
        // Dusk's 3.5 does the reverse and is still at about 0.91 at 1350.
        level = engine::Mathf::Clamp01(std::pow((t - dawnTimeStart) / 60.0f, 0.4f));
    } else if (t < duskTimeStart || !MayChange()) {
        phase = DaylightMode::Day;
        level = 1.0f;
    } else {
        phase = DaylightMode::Dusk;
        level = engine::Mathf::Clamp01(1.0f - std::pow((t - duskTimeStart) / 60.0f, 3.5f));
    }
    // Set before the early return because the level moves on within a phase, and before the event
    // because listeners read it.
    CurrentDimLevel = level;
    if (phase == CurrentDaylight) return;
    CurrentDaylight = phase;
    IdleCashManager::CalculateIdleCashPerSecond(0);
    AudioManager::HandleMainTheme();
    OnDaylightChangedEvent.Raise();
}

void DaylightManager::InstantDawn() {
    SetCurrentTimeM(dawnTimeStart);
    UpdateDaylight();
}

float DaylightManager::NightProgress() {
    const float t = CurrentTimeM();
    // Meant for night times: 1410 gives 0.0625 and 240 gives 0.5, while midday would give 1.5.
    return t >= nightTimeStart ? (t - nightTimeStart) / nightLength : t / nightLength;
}

std::string DaylightManager::TimeDisplayString() {
    float t = CurrentTimeM();
    // Converting NaN or an infinite value to int is undefined, so such a clock shows as midnight.
    if (!std::isfinite(t) || t < 0.0f) t = 0.0f;
    const int minutes = static_cast<int>(t) % static_cast<int>(dayLengthM);
    const engine::DateTime at =
        engine::DateTime::FromCivil(2000, 1, 1, minutes / 60, minutes % 60, 0, engine::DateTimeKind::Utc);
    return engine::DateTimeFormat::Format(at, engine::DateTimeFormat::ShortTimePattern);
}

} // namespace vellora
