#pragma once
#include <string>

#include "core/HeldRecord.h"
#include "core/economy/LevelPurchase.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "production/delivery/DeliveryHandlerState.h"

namespace vellora {

class DeliveryModel;
class DeliveryUI;
class DockSectionUI;

// The logic of one delivery slot (a ship, mine or pump): its production cycle
// and its purchases. The cycle runs Wait, Send, Arrive, Unload; at the end of
// Arrive the slot's output lands on its dock section for the carrier. A slot
// with a manager cycles by itself, any other one waits in Wait for a tap.
//
// The handler owns the numbers and the view on the same object only
// animates: a state ends once its time has run out and the view has reported
// it done, whichever is later. The ready flag is cleared before the view is
// told the next state, so a view that reports inside SetState is counted for
// that state. A Send started by a tap runs on its time alone: the flag of
// Wait is still set.
//
// Nothing is saved: a new handler starts in Wait, and a trip under way when
// the world goes is lost.
//
// The world builder spawns it with its DeliveryUI, registers both and calls
// Init; the delivery window calls the purchases and reads the prices.
class DeliveryHandler : public engine::Component {
public:
    using State = DeliveryHandlerState;

    // Binds the handler to its slot and puts it and its view into Wait.
    void Init(int worldID, int dockOrd, int ord);

    // A tap on the slot: starts a waiting cycle, managed or not.
    void TriggerManually();
    // The view has finished the current state's animation.
    void ReportUIStateDone();
    // Stops the frame step (the world is being reset).
    void Disable();

    // Purchases: each checks the price against the coins itself and does
    // nothing when they do not suffice. A bought slot or manager is not sold
    // again; LevelUp ignores a negative count.
    void UnlockShip();
    void UnlockManager();
    void LevelUp(int levelsToBuy);

    // Price of the next levelsToBuy levels; 0 for none.
    double NextXCost(int levelsToBuy) const;
    // Output per cycle after that many more levels, with today's boosts.
    double NextXBoostedOutput(int levelsToBuy) const;

    int WorldID() const { return worldID_; }
    int DockOrd() const { return dockOrd_; }
    int Ord() const { return ord_; }
    State CurrentState() const { return currentState_; }

    // The slot's record in the current world; null when the save lacks it,
    // and then the handler stands still.
    DeliveryModel* Data() const;

    float TotalTime() const;
    // 1.5 s by day, 3 s at night.
    float UnloadTime() const;
    // Share of the current cycle done, 0..1.
    float Progress() const;
    double OutputRaw() const;
    double OutputBoosted() const;
    double OutputBoostedPerSecond() const;
    double UnlockCost() const { return UnlockCost(worldID_, dockOrd_, ord_); }
    double ManagerCost() const { return ManagerCost(worldID_, dockOrd_, ord_); }
    double NextCost() const { return NextXCost(1); }
    // What the coins buy up to the next level step.
    LevelPurchase::Affordable MaxAffordableLevel() const;
    bool CanBuyLevelUpSingle() const;
    bool CanBuyLevelUpMax() const;

    // The prices of a slot: a few fixed ones for the first slots, else a
    // steep curve over the slot, world and dock; a manager costs about twice
    // its slot for slot 1, falling by 2/15 of that per slot, rounded up to two
    // significant digits.
    static double UnlockCost(int worldID, int dockOrd, int ord);
    static double ManagerCost(int worldID, int dockOrd, int ord);

    // Seconds of a state, as entered now: Send and Arrive share the trip,
    // Unload takes the unload time.
    float TimePerState(State state) const;

protected:
    void Start() override;
    void OnDestroy() override;
    void Update() override { Loop(); }

private:
    void Loop();
    // Progress with the slot's record already found.
    float Progress(const DeliveryModel* data) const;
    void NextState();
    // The badge of the slot's dock section; null when a link is missing.
    DockSectionUI* Dock();
    void UpdateBoostLook();
    // "DeliveryHandler <dock> <slot>", for log lines.
    std::string LogName() const;

    int worldID_ = 0;
    int dockOrd_ = 0;
    int ord_ = 0;
    State currentState_ = State::Wait;
    float runTimer_ = 0.0f;           // in the current state
    float runTimerAcc_ = 0.0f;        // in the current cycle
    float nextTimerThreshold_ = 0.0f; // the current state's duration
    bool uiReady_ = false;
    bool initialized_ = false;
    // Each missing link is logged once: the frame step meets it every frame.
    bool dockMissingLogged_ = false;
    bool recordMissingLogged_ = false;
    engine::Ref<DeliveryUI> view_;
    engine::Ref<DockSectionUI> section_;
    HeldRecord<DeliveryModel> record_;
};

} // namespace vellora
