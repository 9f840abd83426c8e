#pragma once
#include "core/economy/LevelPurchase.h"
#include "engine/scene/Component.h"
#include "engine/Event.h"
#include "engine/scene/Ref.h"
#include "production/export/ExportHandlerState.h"

namespace vellora {

class ExportModel;
class ExportUI;

// The export ship of the current world: it takes up to its capacity from the
// station's pile, sails out and, once it has left, pays the load's value as
// coins, then comes back. Runs on the export station's object beside its view
// ExportUI, which animates each state and reports it done; a tap or a manager
// starts a trip. Also sells the station's levels and its manager.
//
// The world builder adds it to the station's object, registers it and calls
// Init(worldID); the view gives the first ready flag once the world is built.
// Timers and states live in memory only: after a load the ship waits.
class ExportHandler : public engine::Component {
public:
    using State = ExportHandlerState;
    using ExportEvent = engine::Event<>;

    // After a level purchase; the station's view refreshes its look.
    static inline ExportEvent OnLevelUp;

    int WorldID() const { return worldID_; }
    State CurrentState() const { return currentState_; }
    // The current world's export record.
    ExportModel& Data() const;
    // The view on the same object; null when there is none.
    ExportUI* exportUI() const;

    // Binds the handler to its world and sets up the view.
    void Init(int worldID);
    // The view finished the current state's animation.
    void ReportUIStateDone() { uiReady_ = true; }
    // A tap on the ship: starts a trip when it waits and there are goods.
    void TriggerManually();

    // Purchases; one that cannot be paid does nothing.
    void LevelUp(int levelsToBuy);
    void UnlockManager();

    double ManagerCost() const;
    double NextCost() const { return NextXCost(1); }
    double NextXCost(int levelsToBuy) const;
    // What the coins buy up to the next level step.
    LevelPurchase::Affordable MaxAffordableLevel() const;
    bool CanBuyLevelUpMax() const;
    bool CanBuyLevelUpSingle() const;

    double OutputRaw() const;
    double OutputBoosted() const;
    double OutputBoostedPerSecond() const;
    double NextXBoostedOutput(int levelsToBuy) const;
    float TotalTime() const;
    // Share 0..1 of the current trip done.
    float Progress() const;
    // Average money value per good that the unlocked factories make now; at least 1.
    double AmountToCoinMultiplierSim() const;
    // Money value per good on the pile now.
    double AmountToCoinMultiplierReal() const;

    // Seconds of a state at the current daylight and progress.
    static float TimePerState(State state);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Disable() { SetEnabled(false); }
    void NextState();
    void ApplyEndOfState();
    void TakeLoad();
    void PayLoad();

    int worldID_ = 0;
    State currentState_ = State::Wait;
    float runTimer_ = 0.0f;
    float runTimerAcc_ = 0.0f;
    float nextTimerThreshold_ = 0.0f;
    bool uiReady_ = false;
    bool initialized_ = false;
    engine::Ref<ExportUI> view_;
};

} // namespace vellora
