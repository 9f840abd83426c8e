/*
 * Answers each order state through the reporter, giving time only to a drone step that is new.
 */
#include "stations/ExportOrderUI.h"

namespace vellora {

bool ExportOrderUI::IsDroneState(ExportOrderHandlerState state) {
    return state == ExportOrderHandlerState::PlatformFlyingTo || state == ExportOrderHandlerState::PlatformLoading ||
           state == ExportOrderHandlerState::PlatformFlyingAway;
}

void ExportOrderUI::SetState(ExportOrderHandlerState newState, float timeToComplete) {
    if (recordCalls) calls.push_back({newState, timeToComplete});
    const bool plays = newState != currentState;
    // Compared before this assignment: PlatformLoading for 3 seconds reports after 3, and the same
    // call repeated reports at once.
    currentState = newState;
    reports.Play(plays && IsDroneState(newState) ? timeToComplete : 0.0f);
}

} // namespace vellora
