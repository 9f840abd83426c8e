#pragma once

namespace vellora {

// The states of a delivery slot's cycle, which its view plays. The delivery
// handler names it DeliveryHandler::State.
enum class DeliveryHandlerState { Wait = 0, Send = 10, Arrive = 20, Unload = 30 };

} // namespace vellora
