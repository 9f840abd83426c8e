#pragma once
#include <vector>

#include "engine/Action.h"
#include "engine/scene/Component.h"
#include "production/delivery/DeliveryHandlerState.h"
#include "production/delivery/DeliveryType.h"
#include "stations/delivery/DeliveryLockedState.h"
#include "stations/parts/StateReporter.h"

namespace vellora {

class DeliveryProducerUI;
class DockSectionUI;

// The view of one delivery slot: a ship (DeliveryShipUI on the same
// object), a mine or a pump. It forwards the handler's states and look
// levels to the ship or to the mine's or pump's view (DeliveryProducerUI),
// decides the slot's lock state on every coin and progress change, and
// fills the slot's dock pile.
//
// The slot's handler installs its report before it initialises the view:
//   view->reportUIStateDone = engine::Bind(this, &DeliveryHandler::ReportUIStateDone);
//
// Its template is built by content/stations/DeliveryPrefabs.cpp.
class DeliveryUI : public engine::Component {
public:
    using LockedState = DeliveryLockedState;

    struct Call {
        DeliveryHandlerState state;
        float timeToComplete;
        bool operator==(const Call&) const = default;
    };

    // Called once for every state played, when its animation is over.
    engine::Action<> reportUIStateDone;

    int dockOrd = 0;
    int ord = 0;
    DeliveryType deliveryType = DeliveryType::Ship;
    DeliveryHandlerState currentState = DeliveryHandlerState::Wait;
    LockedState currentLockedState = LockedState::none;
    // Every SetState, while recordCalls (tests).
    bool recordCalls = StateReporter::defaults.recordCalls;
    std::vector<Call> calls;

    // Binds the view to its slot: the ship's own set-up, Wait, the dock
    // pile and the lock state.
    void Init(int dockOrd, int shipOrd, DeliveryType type);

    // Plays the handler's new state for the given seconds; the view reports
    // when it is over. Kinds without a view play and report nothing.
    void SetState(DeliveryHandlerState newState, float timeToComplete);

    // A look level: on the ship (clamped to 0..14) or on the mine or pump.
    void SetUpgradeLevel(int newLevel, bool init);

    // Fills the slot's dock pile over the time: full at five carrier loads
    // split over the dock's open slots. Without the dock's carrier, the
    // slot's handler or their records it shows empty at once.
    void UpdatePile(float timeToComplete);

    // The tap of a slot not yet shown: the star message while the dock
    // needs more stars, else the slot's window.
    void Click();

    // The lock state from the progress rules, the slot's record, the stars
    // and the coins, applied to the ship (and its dock section).
    void UpdateLockedState();
    // What UpdateLockedState would apply now; none without a slot record.
    LockedState ComputeLockedState();

    // Tells the handler the current state's animation is over.
    void ReportStateDone() { reportUIStateDone(); }

    // The mine's or pump's view on this object, or null.
    DeliveryProducerUI* Producer() const;
    // The dock section of the slot, or null.
    DockSectionUI* Section() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void LateInit();
};

} // namespace vellora
