#pragma once
#include <vector>

#include "engine/Action.h"
#include "engine/scene/Component.h"
#include "production/orders/ExportOrderHandlerState.h"
#include "stations/StateReporter.h"

namespace vellora {

// The export-order platform's view. So far it stands in for the platform and
// its drones: it keeps what it is told and answers through `reports`. A new
// state is played and reported at once, except the three drone states, which
// report when the drones have finished the step (after its time); a repeated
// state only reports done again, at once. Piles, drones, fog, lock and the
// claim banner come with the station views.
//
// The handler installs its report before its first state:
//   view->reportUIStateDone = engine::Bind(this, &ExportOrderHandler::ReportUIStateDone);
class ExportOrderUI : public engine::Component {
public:
    struct Call {
        ExportOrderHandlerState state;
        float timeToComplete;
        bool operator==(const Call&) const = default;
    };

    // Called once for every SetState, when its animation is over.
    engine::Action<> reportUIStateDone;
    StateReporter reports{this, [this] { ReportStateDone(); }};

    bool initialized = false;
    // The state shown; None until the first SetState.
    ExportOrderHandlerState currentState = ExportOrderHandlerState::None;
    bool recordCalls = StateReporter::defaults.recordCalls;
    std::vector<Call> calls;

    void Init() { initialized = true; }

    void SetState(ExportOrderHandlerState newState, float timeToComplete);

    // Tells the handler the current state's animation is over.
    void ReportStateDone() { reportUIStateDone(); }

    // PlatformFlyingTo, PlatformLoading and PlatformFlyingAway.
    static bool IsDroneState(ExportOrderHandlerState state);
};

} // namespace vellora
