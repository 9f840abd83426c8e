#pragma once

namespace vellora {

// The states of the export ship's trip, which the export view plays. The
// export handler names it ExportHandler::State.
enum class ExportHandlerState { Wait = 0, Start = 10, Load = 20, Send = 30, Arrive = 40 };

} // namespace vellora
