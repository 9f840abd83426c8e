/*
 * Runs timed backend work on one scene object: PlayFabLogin's routines start here, since a
 * coroutine needs a component to run on. Local time ticks drive the upload check and a repeating
 * timer drives the login check. Awake claims the single instance before Start sets up either.
 */
#include "services/PlayFabHelper.h"

#include "core/time/ServerTimeManager.h"
#include "core/time/TimeReduceHelper.h"
#include "services/PlayFabLogin.h"
#include "services/PlayFabUserData.h"

namespace vellora {

void PlayFabHelper::UpdateUserDataInvocation() {
    if (!ServerTimeManager::IsOnline()) return;
    const engine::DateTime now = ServerTimeManager::ServerTime();
    if (now <= PlayFabUserData::NextUserDataUpdate) return;
    // Only the 60 s rule keeps requests apart, not the in-progress flag.
    const double sinceRequest = (now - PlayFabUserData::LastUserDataTriggeredDate).TotalSeconds();
    if (sinceRequest <= PlayFabUserData::ManualUserDataUpdateTimeS) return;
    PlayFabUserData::UpdateUserData(false);
}

void PlayFabHelper::TriggerRelogin() {
    StopRelogin();
    PlayFabLogin::reloginRoutine = StartCoroutine(PlayFabLogin::Relogin());
}

void PlayFabHelper::StopRelogin() {
    // The shared handle is cleared before the stop, so it never names a stopped routine. With
    // nothing waiting, the call does nothing.
    const engine::RoutineHandle waiting = PlayFabLogin::reloginRoutine;
    PlayFabLogin::reloginRoutine = engine::RoutineHandle{};
    if (waiting) StopCoroutine(waiting);
}

void PlayFabHelper::TriggerAdvertiserID() { StartCoroutine(PlayFabLogin::UpdateAdvertiserIDAsync()); }

void PlayFabHelper::Awake() { ClaimInstance(true); }

void PlayFabHelper::Start() {
    // A second copy of the component stops here, so timer and subscription exist once; subscribed_
    // stays false and OnDestroy removes nothing.
    if (instance.get() != this) return;
    InvokeRepeating(&PlayFabHelper::CheckLoginDuplication, LoginDuplicationFirstS, LoginDuplicationPeriodS);
    TimeReduceHelper::OnLocalTimeUpdatedEvent.Add(this, &PlayFabHelper::UpdateUserDataInvocation);
    subscribed_ = true;
}

void PlayFabHelper::OnDestroy() {
    if (subscribed_) TimeReduceHelper::OnLocalTimeUpdatedEvent.Remove(this, &PlayFabHelper::UpdateUserDataInvocation);
}

} // namespace vellora
