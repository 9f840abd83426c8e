#pragma once

namespace vellora {

// The states of one carrier leg, which the carrier's view plays. The carrier
// handler names it CarrierHandler::State.
enum class CarrierHandlerState { Wait = 0, WalkingTo = 10, Load = 20, WalkingBack = 30, Unload = 40 };

} // namespace vellora
