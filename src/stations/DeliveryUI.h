#pragma once
#include <vector>

#include "engine/Action.h"
#include "engine/scene/Component.h"
#include "production/delivery/DeliveryHandlerState.h"
#include "production/delivery/DeliveryType.h"
#include "stations/StateReporter.h"

namespace vellora {

// The view of one delivery slot: a ship (with its DeliveryShipUI on the same
// object), a mine or a pump. So far it stands in for the animations: it keeps
// what it is told and answers each state through `reports` (StateReporter),
// and shows a slot not yet bought faded; routes, cargo, piles and the lock
// panel come with the station views.
//
// The slot's handler installs its report before it initialises the view:
//   view->reportUIStateDone = engine::Bind(this, &DeliveryHandler::ReportUIStateDone);
class DeliveryUI : public engine::Component {
public:
    struct Call {
        DeliveryHandlerState state;
        float timeToComplete;
        bool operator==(const Call&) const = default;
    };

    // Called once for every state played, when its animation is over.
    engine::Action<> reportUIStateDone;
    StateReporter reports{this, [this] { ReportStateDone(); }};

    int dockOrd = 0;
    int shipOrd = 0;
    DeliveryType type = DeliveryType::Ship;
    DeliveryHandlerState currentState = DeliveryHandlerState::Wait;
    // The look level last shown on a mine or pump (ships keep theirs on DeliveryShipUI).
    int producerVisualLevel = 0;
    // Every SetState, while recordCalls (tests).
    bool recordCalls = StateReporter::defaults.recordCalls;
    std::vector<Call> calls;

    // Binds the view to its slot and puts it into Wait, which reports at once.
    void Init(int dockOrd, int shipOrd, DeliveryType type);

    // Plays the handler's new state for the given seconds and reports when it
    // is over. Ships, mines and pumps answer Wait at once; a slot of any other
    // kind plays and reports nothing.
    void SetState(DeliveryHandlerState newState, float timeToComplete);

    // A look level: on the ship (DeliveryShipUI, clamped to 0..14) or on the
    // mine or pump; nothing for other kinds.
    void SetUpgradeLevel(int newLevel, bool init);

    // Tells the handler the current state's animation is over.
    void ReportStateDone() { reportUIStateDone(); }

    // Fades the slot's pictures while it is not bought; a purchase shows on
    // the coin change that pays for it.
    void RefreshLockLook();
    bool lockedLook = false;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace vellora
