#pragma once
#include <vector>

#include "engine/Action.h"
#include "engine/scene/AnimationCurve.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/Vec3.h"
#include "presentation/world/InitialLayerHelper.h"
#include "production/export/ExportHandlerState.h"

namespace vellora {
namespace engine {
class ParticleSystem;
class TrailRenderer;
} // namespace engine
class ActionButtonHelper;
class BasicShipMovementHandler;
class ButtonHandler;
class LoadingBarFillSpriteHelper;
class PileUI;

// The export ship: it waits and loads at the harbour's loading point, sails
// out to the left border of the game area (where the load is sold) and comes
// back in from the right one. The harbour view (ExportUI) hands it every
// state of the export handler with the callback to answer when it is over.
// Its object carries the mover (BasicShipMovementHandler) and a tap button.
//
// Its template is built by content/stations/StationPrefabs.cpp.
class ExportShipUI : public engine::Component {
public:
    // How far the ship may be from the loading point and still count as there.
    static constexpr float FarDistance = 0.4f;

    // Scene values.
    engine::AnimationCurve arriveAcceleration;
    engine::AnimationCurve sendAcceleration;
    engine::Ref<PileUI> pile;                           // the cargo
    engine::Ref<LoadingBarFillSpriteHelper> loadingbar; // may be absent
    engine::Ref<engine::GameObject> loadingbarPanel;    // may be absent
    engine::Ref<ActionButtonHelper> actionButton;
    engine::Ref<InitialLayerHelper> layerHelper;
    std::vector<engine::Ref<engine::ParticleSystem>> particles; // the wake
    engine::Ref<engine::TrailRenderer> trail;                   // may be absent
    std::vector<engine::Ref<engine::GameObject>> activeWhileMoving;
    std::vector<engine::Ref<engine::GameObject>> activeStanding;

    // The cargo's boxes are refreshed when the ship next comes in.
    bool updateBoxSpritesDelayed = false;
    ExportHandlerState currentState = ExportHandlerState::Wait;
    // The answer of the state being played.
    engine::Action<> reportDone;

    // Right after the ship is spawned (by the world builder or a ship swap).
    void Init();
    // Plays a state of the handler over `timeToComplete` seconds and answers
    // through `reportDone` once it is over.
    void SetState(ExportHandlerState newState, float timeToComplete, engine::Action<> reportDone, bool updateLayer);
    // The ship's tap and its action button.
    void OnShipClick();
    void ReportStateDone();
    // The cargo shows the boxes of the docks that ship now; without the
    // harbour view they wait for the next arrival.
    void UpdateBoxSprites();
    void UpdateBoxSpritesDelayed() { updateBoxSpritesDelayed = true; }
    // A non-zero value shows the bar and fills it from zero over `duration`;
    // 0 empties and hides it at once.
    void SetLoadingbar(float val, float duration);
    void TrailSetActive(bool active);
    // The ship has no boost look.
    void UpdateAdBoostVisuals();
    // The ship templates have no look per config.
    void SetVisualConfig(int) {}

    // Where the ship waits and loads: the harbour's loading point, or where
    // the ship stands while there is no harbour.
    engine::Vec3 LoadingPosition() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    BasicShipMovementHandler* Mover() const;
    ButtonHandler* TapButton() const;
    void SetTapActive(bool active) const;
    void SetMoving(bool moving) const;
    void ShowActionButton(bool shown);
    // A far ship is put at the loading point at once.
    bool PlaceIfFar(bool withTrail);
    void EmptyCargo();
    // Sails to a point, or is there at once while hidden, where no mover runs.
    void SailTo(engine::Vec3 to, float time, const engine::AnimationCurve& acceleration);

    bool subscribed_ = false;
};

} // namespace vellora
