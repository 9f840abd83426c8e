#pragma once

namespace vellora {

// The life cycle of the export order on its platform, which the platform's
// view plays. The export-order handler names it ExportOrderHandler::State.
enum class ExportOrderHandlerState {
    None = 0,
    Hidden = 1,
    Locked = 2,
    WaitForTimer = 3,
    WaitForUser = 4,
    WaitForCarrier = 5,
    PlatformFlyingTo = 6,
    PlatformLoading = 7,
    PlatformFlyingAway = 8,
    Claim = 9,
};

} // namespace vellora
