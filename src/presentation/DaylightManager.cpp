/*
 * Keeps the game clock in minutes of a 1440-minute day and derives the daylight phase and dim
 * level from it. ProcessIdleTime and ProcessTimeTick write the clock to GameData first and then
 * call UpdateDaylight, which reads it back from there. The level is stored on each update, while
 * the theme and the event follow only a phase change.
 */
#include "presentation/DaylightManager.h"

#include <cmath>

#include "core/media/AudioManager.h"
#include "core/GameData.h"
#include "core/economy/IdleCashManager.h"
#include "core/boot/InitGame.h"
#include "engine/Mathf.h"

namespace vellora {

engine::Static<DaylightManager::DaylightMode> DaylightManager::CurrentDaylight = DaylightManager::DaylightMode::None;
engine::Static<float> DaylightManager::CurrentDimLevel = 1.0f;

namespace {
constexpr float dawnTimeStart = 420.0f;
constexpr float dayTimeStart = 480.0f;
constexpr float duskTimeStart = 1320.0f;
constexpr float nightTimeStart = 1380.0f;
constexpr float dayLength = 1440.0f;
constexpr float tutorialTimeM = 1365.0f;
} // namespace

// Stand-in: the progress locks that allow night do not exist yet.
bool DaylightManager::DaylightMayChange() { return false; }

float DaylightManager::DiscountedIdleDaylightFactor(float) {
    // The night discount applies only once the cycle runs.
    return 1.0f;
}

void DaylightManager::ProcessIdleTime(float idleTimeS) {
    // A device clock set back must not turn the day back (nor NaN stop it).
    if (!(idleTimeS > 0.0f)) idleTimeS = 0.0f;
    // A game day lasts 12 real minutes: 1080 s give 1.5 days, the floor leaves 0.5, and the clock
    // moves on by 720 minutes.
    double days = DaylightMayChange() ? idleTimeS / 60.0 / 12.0 : 0.0;
    days -= std::floor(days);
    float t = GameData::GameTimeM() + static_cast<float>(days * 24.0 * 60.0);
    if (t >= dayLength) t -= dayLength;
    GameData::SetGameTimeM(t);
    UpdateDaylight();
}

void DaylightManager::ProcessTimeTick(float timer) {
    if (IdleCashManager::IdleCashInProgress) return;
    if (!InitGame::instance || !InitGame::instance->MainSceneLoaded) return;
    float t = GameData::GameTimeM() + 2.0f * timer;
    if (!DaylightMayChange()) t = tutorialTimeM;
    if (t >= dayLength) t = 0.0f;
    GameData::SetGameTimeM(t);
    UpdateDaylight();
}

void DaylightManager::UpdateDaylight() {
    const float t = GameData::GameTimeM();
    DaylightMode phase;
    float level;
    if (t < dawnTimeStart || t > nightTimeStart) {
        phase = DaylightMode::Night;
        level = 0.0f;
    } else if (t < dayTimeStart) {
        phase = DaylightMode::Dawn;
        // The light rises fast and then levels off: halfway, at 450, 0.5 to the power 0.4 is about
        // 0.76.
        level = engine::Mathf::Clamp01(std::pow((t - dawnTimeStart) / 60.0f, 0.4f));
    } else if (t < duskTimeStart || !DaylightMayChange()) {
        // The held clock lands here: 1365 lies past the start of dusk but counts as Day while
        // daylight may not change.
        phase = DaylightMode::Day;
        level = 1.0f;
    } else {
        phase = DaylightMode::Dusk;
        level = engine::Mathf::Clamp01(1.0f - std::pow((t - duskTimeStart) / 60.0f, 3.5f));
    }
    CurrentDimLevel = level;
    if (phase == CurrentDaylight) return;
    // Stored before the theme and the event, so that both find the new phase.
    CurrentDaylight = phase;
    // The idle rate follows the phase once it exists.
    AudioManager::HandleMainTheme();
    OnDaylightChangedEvent.Raise();
}

} // namespace vellora
