#pragma once
#include "core/HeldRecord.h"
#include "core/economy/LevelPurchase.h"
#include "engine/scene/Component.h"
#include "engine/Event.h"
#include "production/factory/FactoryHandlerState.h"

namespace vellora {

class FactoryModel;
class FactoryUI;

// The logic of one dock's factory: turns the raw goods the carrier's factory
// leg brings in into products with a money value, in cycles of
// FactoryModel::TotalTime, and buys product stages and levels. It runs by
// itself whenever the factory is unlocked and holds input, and it never
// waits for its view: the timing is the handler's alone.
//
// The world builder creates it on the factory's scene object together with
// its FactoryUI, registers it and calls Init.
class FactoryHandler : public engine::Component {
public:
    using State = FactoryHandlerState;
    using FactoryEvent = engine::Event<>;

    // After every stage purchase attempt; the views showing the factory's
    // boxes refresh on it.
    static inline FactoryEvent OnStageUp;

    int WorldID = 0;
    int DockOrd = 0;
    State CurrentState = State::Wait;

    void Init(int worldID, int dockOrd);
    // The frame step; the engine runs it every frame while enabled.
    void Loop();
    void NextState();
    // TotalTime for Produce, 0 otherwise.
    float TimePerState(State state) const;
    void ReportUIStateDone() { uiReady = true; }

    // Buys the next product stage (the first one unlocks the factory);
    // refused at the top of the ladder. OnStageUp is raised in every case.
    void UnlockNextStage();
    void TriggerStageUpEventExternally() { OnStageUp.Raise(); }
    // Buys that many levels; a negative count is ignored.
    void LevelUp(int levelsToBuy);
    // Sum of the next levels' prices; 0 for none.
    double NextXCost(int levelsToBuy) const;
    // The output after buying that many levels, with today's boosts.
    double NextXBoostedOutput(int levelsToBuy) const;

    // The current world's record of this dock; null when the save lacks it.
    FactoryModel* Data() const;
    // The view on the same scene object; null without one.
    FactoryUI* factoryUI() const;

    float TotalTime() const;
    // Of the time since the last finished cycle.
    float Progress() const;
    // Of the current state.
    float FillerProgress() const;
    double OutputRaw() const;
    double MultOutputRaw() const;
    double OutputBoosted() const;
    double MultOutputBoosted() const;
    double ProductPrice() const;
    double OutputBoostedPerSecond() const;
    double MultOutputBoostedPerSecond() const;
    double NextProductPrice() const;
    // Coins for the next product stage.
    double UnlockCost() const;
    double NextCost() const { return NextXCost(1); }
    // What the coins buy up to the next level step.
    LevelPurchase::Affordable MaxAffordableLevel() const;
    int MaxStage() const;
    bool CanBuyLevelUpSingle() const;
    bool CanBuyLevelUpMax() const;
    bool CanStageUp() const;

    // Stops the frame step; the world reset calls it.
    void Disable() { SetEnabled(false); }

protected:
    void Start() override;
    void OnDestroy() override;
    void Update() override { Loop(); }

private:
    void RefreshRegisteredView() const;

    float runTimer = 0.0f;
    float runTimerAcc = 0.0f;
    float nextTimerThreshold = 0.0f;
    bool uiReady = true;
    bool initialized = false;
    bool subscribed_ = false;
    HeldRecord<FactoryModel> record_;
};

} // namespace vellora
