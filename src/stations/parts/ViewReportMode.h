#pragma once

namespace vellora {

// When a station view that does not animate yet reports a state done to its
// handler (see StateReporter).
enum class ViewReportMode {
    AtOnce,        // inside SetState, before it returns
    AfterDuration, // when the state's time has passed on the game clock, as an animation would
    ByHand,        // when told to (StateReporter::ReportNext)
};

} // namespace vellora
