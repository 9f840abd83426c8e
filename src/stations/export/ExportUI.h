#pragma once
#include <string>
#include <vector>

#include "engine/Action.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/Vec3.h"
#include "production/export/ExportHandlerState.h"
#include "stations/parts/LevelButtonUI.h"
#include "stations/parts/PileUI.h"
#include "stations/parts/StateReporter.h"
#include "stations/carrier/StationWalkingPathHelper.h"

namespace vellora {
namespace engine {
class ParticleSystem;
class Sprite;
class SpriteRenderer;
} // namespace engine
class ButtonHandler;
class CarrierHandler;
class CharacterHandler;
class CharacterOutfitModel;
class ExportHandler;
class ExportShipUI;
class ObjectSwitcherHelper;
class SilhouetteUI;

// The export harbour's view, on the export handler's object: the goods pile
// the export-leg carriers of all docks fill, the building's looks, the badge,
// the champion place and champion, each dock carrier's walk points and the
// loading point of the export ship. It hands every state of the handler to
// the registered export ship, whose answer it passes on.
//
// The handler installs its report in its Init, before the world is complete:
//   view->reportUIStateDone = engine::Bind(this, &ExportHandler::ReportUIStateDone);
//
// Its template is built by content/stations/StationPrefabs.cpp.
class ExportUI : public engine::Component {
public:
    struct Call {
        ExportHandlerState state;
        float timeToComplete;
        bool operator==(const Call&) const = default;
    };

    // Scene values. The export-leg walk points of dock n at index n - 1.
    std::vector<engine::Ref<StationWalkingPathHelper>> paths;
    engine::Ref<engine::GameObject> viewFocusPoint;
    engine::Ref<LevelButtonUI> levelButton; // one arc
    engine::Ref<PileUI> pile;               // goods waiting for the ship
    // Where the export ship waits and loads.
    engine::Ref<engine::GameObject> shipLoadingPoint;
    engine::Ref<engine::GameObject> championPoint;
    engine::Ref<SilhouetteUI> silhouette;
    std::vector<engine::Ref<engine::SpriteRenderer>> mainBuildingSprites;
    engine::Ref<engine::GameObject> mainBuildingPanel; // scaled by the look
    // One decoration set per look, exactly one active.
    std::vector<engine::Ref<ObjectSwitcherHelper>> visualLevels;
    std::vector<engine::Ref<engine::ParticleSystem>> newBuildingParticles;
    int visualLevelEditor = 0;

    engine::Ref<CharacterHandler> champion;
    int visuallyAssignedChampionID = 0;
    std::string currentExportShipPrefab;
    int currentExportShipPrefabConfig = 1;
    int currentVisualLevel = 0;

    // Called once for every state the ship played, when it is over.
    engine::Action<> reportUIStateDone;
    // Every SetState, while recordCalls (tests).
    bool recordCalls = StateReporter::defaults.recordCalls;
    std::vector<Call> calls;

    ExportHandler* Handler() const;
    // The registered export ship, or null.
    ExportShipUI* ExportShip() const;
    // The building's own tap.
    ButtonHandler* Button() const;
    // Dock 1's registered carrier handler, whose loads size the pile.
    CarrierHandler* CarrierHandler1() const;
    // The ship's and the building's look levels of the export level.
    int visualShipLevel() const;
    int ExportVisualLevel() const;
    engine::Vec3 shipLoadingPosition() const;

    void Init();
    // Hands the ship the new state; Arrive first swaps in a new ship
    // template when the level reached one.
    void SetState(ExportHandlerState handlerState, float timeToComplete);
    // Tells the handler the ship's current state is over.
    void ReportStateDone() { reportUIStateDone(); }
    // The harbour pile: full at ten boosted loads of dock 1's carrier.
    void UpdatePile(float timeToComplete, const engine::Sprite* boxSprite);
    void UpdatePile() { UpdatePile(0.0f, nullptr); }

    // The walk path of dock `dockOrder`'s export carrier. A dock without its
    // own logs an error and gets the first path, or null when there is none.
    StationWalkingPathHelper* Path(int dockOrder) const;

    // The ship's tap: starts a trip, or says there is nothing to export.
    void ShipClick();
    // The building's, silhouette's and champion's tap: the export window.
    void BuildingClick();
    engine::Vec3 GetViewFocusPosition() const;
    // The box of every dock whose first ship is open, in dock order.
    std::vector<const engine::Sprite*> GetCurrentBoxSprites() const;
    void SetInitialBoxSprites();

    void ReceiveUpdateEvent();
    void UpdateLevelButton();
    void SetVisualLevel(int level, bool editor);
    // After a level-up: particles when the look rose, then the look.
    void UpdateVisualLevel();
    void UpdateShipPrefab();
    void UpdateSilhouette();
    void SetChampion();
    void SetChampion(const CharacterOutfitModel& outfit);
    void RemoveChampion();
    // The harbour has no boost look.
    void UpdateAdBoostVisuals();
    void SetBoostView(int) {}

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool CanPurchaseManager() const;
    // The world is complete: the ship waits, and says so.
    void LateInit();
};

} // namespace vellora
