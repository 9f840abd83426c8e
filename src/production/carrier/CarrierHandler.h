#pragma once
#include "core/economy/LevelPurchase.h"
#include "engine/scene/Component.h"
#include "engine/Event.h"
#include "production/carrier/CarrierHandlerState.h"
#include "production/carrier/CarrierVariant.h"

namespace vellora {

class CarrierModel;
class CarrierUI;
class DeliveryModel;
class DockModel;
class FactoryModel;

// The logic of one dock's carrier station: three independent legs, each a
// five-state machine on frame time. The delivery leg collects from the
// dock's ships onto the dock pile, the factory leg carries from the pile into
// the factory, and the export leg carries the factory's products with their
// value to the export station, or to the export order while the dock is part
// of it; while the factory is locked the export leg carries raw goods from
// the pile at 1 coin a unit. Every trip carries at most the record's
// OutputBoosted.
//
// A state ends when its step time has run out and the view has reported its
// animation done. A tap or a manager starts a trip. The handler owns every
// amount; the view only animates.
//
// The world builder creates it on the carrier building's scene object with
// its CarrierUI, registers it and calls Init.
class CarrierHandler : public engine::Component {
public:
    using State = CarrierHandlerState;
    using CarrierEvent = engine::Event<>;

    // After every level purchase; the building view refreshes its look.
    static inline CarrierEvent OnLevelUp;

    int WorldID = 0;
    int DockOrd = 0;
    State DeliveryShipState = State::Wait;
    State FactoryState = State::Wait;
    State ExportState = State::Wait;

    void Init(int worldID, int dockOrd);
    // Once the world's objects are built: every leg shown waiting and ready.
    void ReportInitialized();
    // The view finished the leg's current animation.
    void ReportUIStateDone(CarrierVariant carrierType);
    // A tap on a leg's carrier: starts a waiting leg's trip.
    void TriggerManually(CarrierVariant carrierType);
    void NextState(CarrierVariant carrierType);

    // Buys that many levels; a negative count is ignored.
    void LevelUp(int levelsToBuy);
    // Buys the manager once.
    void UnlockManager();
    double ManagerCost() const;
    double NextCost() const { return NextXCost(1); }
    // Sum of the next levels' prices; 0 for none.
    double NextXCost(int levelsToBuy) const;
    // What the coins buy up to the next level step.
    LevelPurchase::Affordable MaxAffordableLevel() const;
    bool CanBuyLevelUpMax() const;
    bool CanBuyLevelUpSingle() const;

    double OutputRaw() const;
    double OutputBoosted() const;
    double OutputBoostedPerSecond() const;
    double NextXBoostedOutput(int levelsToBuy) const;
    float TotalDockTime() const;
    // The dock pile.
    double CoinsFromShips() const;
    // What a leg's carrier holds (the export leg: the larger of its loads
    // for the harbour and for the export order); 0 without a record.
    double CarrierLoad(CarrierVariant carrierType) const;
    // That load over the boosted output: the carrier's load bar, 0 where
    // the ratio is not a number (no output yet).
    float CarrierFill(CarrierVariant carrierType) const;
    // Wait for a value that names no leg.
    State CurrentState(CarrierVariant carrierType) const;
    float ProgressDock() const;
    float ProgressFactory() const;
    float ProgressExport() const;

    bool HasAnythingToPickUp(CarrierVariant carrierType) const;
    // The delivery leg is at the last unlocked ship, or no later ship has goods.
    bool ReachedDockEnd() const;
    // Seconds of a leg's state: doubled at night, and 0.7 of that until the
    // first export-leg trip of the game has ended.
    float TimePerStateAndType(State state, CarrierVariant carrierType) const;
    void SetNewTimer(CarrierVariant carrierType, float timeToSet);

    // The current world's record of this dock; null when the save lacks it.
    CarrierModel* Data() const;
    // The view on the same scene object; null without one.
    CarrierUI* carrierUI() const;

    // Stops the frame step; the world reset calls it.
    void Disable() { SetEnabled(false); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    struct Leg {
        State* state;
        float* runTimer;
        float* runTimerAcc;
        float* nextTimerThreshold;
        bool* uiReady;
    };
    // False for a value that names no leg.
    bool LegOf(CarrierVariant carrierType, Leg& leg);
    void Step(CarrierVariant carrierType, CarrierModel& data, bool managed, float dt);
    void EndState(CarrierVariant carrierType, CarrierModel& data);
    void EndDeliveryState(CarrierModel& data);
    void EndFactoryState(CarrierModel& data);
    void EndExportState(CarrierModel& data);
    State NextDeliveryState(const CarrierModel& data);
    // The view, with the handler's report installed before its first state.
    CarrierUI* View();
    void ProgressEvent() const;

    DockModel* Dock() const;
    FactoryModel* Factory() const;
    bool FactoryUnlocked() const;
    DeliveryModel* CurrentShip() const;
    int UnlockedShips() const;

    float realDockTime = 1.0f;
    float runTimerShips = 0.0f;
    float runTimerAccShips = 0.0f;
    float nextTimerThresholdShips = 0.0f;
    int currentShipOrd = 0;
    bool uiReadyShips = false;
    float runTimerFactory = 0.0f;
    float runTimerAccFactory = 0.0f;
    float nextTimerThresholdFactory = 0.0f;
    bool uiReadyFactory = false;
    float runTimerExport = 0.0f;
    float runTimerAccExport = 0.0f;
    float nextTimerThresholdExport = 0.0f;
    bool uiReadyExport = false;
    bool initialized = false;
};

} // namespace vellora
