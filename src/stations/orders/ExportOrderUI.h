#pragma once
#include <vector>

#include "engine/Action.h"
#include "engine/Vec3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "production/orders/ExportOrderHandlerState.h"
#include "stations/parts/StateReporter.h"

namespace vellora {
namespace engine {
class Animator;
class ParticleSystem;
} // namespace engine
class ButtonHandler;
class ExportOrderDroneUI;
class ExportOrderHandler;
class ExportOrderPileUI;
class FogPrefabUI;
class LockedPanelUI;
class WorldBackgroundUI;

// The export-order platform: hidden, locked under fog, or one goods pile per
// ordered dock that fills as the carriers deliver, then one drone per pile
// that flies in, lifts it and flies off, and a claim banner. Pile, drone and
// position i serve the i-th dock the order names (its keys in order), which
// need not be docks 1 .. n.
//
// A new state is played and reported at once, except the three drone states,
// which report when every drone has finished; a repeated state only reports
// done again. Reports go through `reports`, so tests may hold them.
//
// The handler installs its report before its first state:
//   view->reportUIStateDone = engine::Bind(this, &ExportOrderHandler::ReportUIStateDone);
//
// Its template is built by content/stations/StationPrefabs.cpp.
class ExportOrderUI : public engine::Component {
public:
    using State = ExportOrderHandlerState;
    struct Call {
        State state;
        float timeToComplete;
        bool operator==(const Call&) const = default;
    };

    // Seconds between the unlock of the platform and its window.
    static constexpr float OpenWindowDelay = 0.5f;

    // Scene values; each may be absent.
    engine::Ref<engine::GameObject> mainContent;
    engine::Ref<engine::GameObject> dronesPanel;
    engine::Ref<engine::GameObject> pilesPanel;
    engine::Ref<engine::GameObject> viewFocusPoint;
    std::vector<engine::Ref<engine::GameObject>> pilePositions;
    engine::Ref<LockedPanelUI> lockedPanel;
    std::vector<engine::Ref<FogPrefabUI>> fog;
    engine::Ref<engine::ParticleSystem> claimParticles;
    engine::Ref<engine::Animator> claimBanner;

    State currentState = State::None;
    std::vector<engine::Ref<ExportOrderDroneUI>> drones;
    std::vector<engine::Ref<ExportOrderPileUI>> piles;
    int droneReportedDone = 0;
    int amountDocksPersist = 0;
    // The dock each pile and drone serves, in the order's key order.
    std::vector<int> orderedDocks;

    // Called once for every SetState, when it is done.
    engine::Action<> reportUIStateDone;
    StateReporter reports{this, [this] { ReportStateDone(); }};
    bool initialized = false;
    bool recordCalls = StateReporter::defaults.recordCalls;
    std::vector<Call> calls;

    void Init();
    void SetState(State newState, float duration);
    void OnClick();
    void UpdatePileFill();
    void UpdatePileSprites();
    void ReportStateDoneDrone();
    engine::Vec3 GetViewFocusPosition() const;
    void CancelOrder();
    void UpdatePileBoxes() {}

    // The platform's local place of the i-th pile (1-based), with the
    // warning and a row 2 units apart when it is not defined.
    engine::Vec3 GetPilePosition(int index) const;

    ExportOrderHandler* Handler() const;
    ButtonHandler* mainButton() const;
    WorldBackgroundUI* worldBackgroundUI() const;

    // Tells the handler the current state is done.
    void ReportStateDone() { reportUIStateDone(); }

    // PlatformFlyingTo, PlatformLoading and PlatformFlyingAway.
    static bool IsDroneState(State state);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetLook(bool shown, int lock, bool fogOn, bool claim);
    void FogSetActive(bool active);
    void PileLoadingSetActive(bool active);
    void PilesSetActive(bool active);
    void InitDronesAndPiles(bool updateDockAmount);
    void CreatePiles();
    void CreateDrones();
    void DestroyPiles();
    void DestroyDrones();
    bool CheckPileExist();
    bool CheckDroneExist();
    void ReadOrderedDocks();
    int DockAt(size_t index) const;
    engine::Vec3 DroneStart(size_t index) const;
    engine::Vec3 DroneEnd(size_t index) const;
    // The drone steps; false when there are no drones to run them.
    bool StartDronesFlyingTo(float duration);
    bool StartDronesLoading(float duration);
    bool StartDronesFlyingAway(float duration);
    void ResetDronesAndPiles(bool updateDockAmount);
    void OpenWindow();
};

} // namespace vellora
