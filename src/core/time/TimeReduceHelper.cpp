/*
 * Gathers frame time in timer_ and passes it on in lumps, from the repeating timer or early
 * through ProcessPendingTime. Awake must claim the single instance first; without the claim no
 * frame is counted and no timer starts.
 */
#include "core/time/TimeReduceHelper.h"

#include "core/Decimal.h"
#include "core/GameData.h"
#include "engine/time/Time.h"
#include "presentation/daylight/DaylightManager.h"
#include "production/boosts/BoostManager.h"
#include "services/AppsFlyerHelper.h"
#include "shop/SpawningPresentManager.h"

namespace vellora {

void TimeReduceHelper::ProcessTimes() {
    const float elapsed = timer_;
    BoostManager::ProcessBoostTime(elapsed);
    DaylightManager::ProcessTimeTick(elapsed);
    SpawningPresentManager::ProcessTimeTick(elapsed);
    StatisticsModel& stats = GameData::Data().Statistics;
    // Seconds to hours: a tick of 0.5 s adds about 0.000139.
    stats.ScreenTimeH += Decimal::FromFloat(elapsed) / Decimal::FromInt(3600);
    // Cleared before the event, so a listener that calls ProcessPendingTime does not hand out the
    // same seconds twice.
    timer_ = 0.0f;
    OnLocalTimeUpdatedEvent.Raise();
    if (AppsFlyerHelper::instance) AppsFlyerHelper::instance->ReportTimer();
}

void TimeReduceHelper::ProcessPendingTime() {
    if (ticking_ && timer_ > 0.0f) ProcessTimes();
}

void TimeReduceHelper::Awake() { ticking_ = ClaimInstance(); }

void TimeReduceHelper::Start() {
    if (ticking_) InvokeRepeating(&TimeReduceHelper::ProcessTimes, TickPeriodS, TickPeriodS);
}

void TimeReduceHelper::Update() {
    if (ticking_) timer_ += engine::Time::deltaTime();
}

} // namespace vellora
