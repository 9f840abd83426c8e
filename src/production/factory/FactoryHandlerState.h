#pragma once

namespace vellora {

// The states of a factory's cycle. The factory handler names it
// FactoryHandler::State.
enum class FactoryHandlerState { Wait = 10, Produce = 20 };

} // namespace vellora
