/*
 * Plays the export cycle on the ship: SetState places it, fills or empties its cargo, switches its
 * tap, button and moving parts, and leaves the timing to the mover. The end of a wait or trip
 * comes back through ReportStateDone, which calls the callback stored by the latest SetState. The
 * quay position comes from the harbour view, looked up at each use. Box changes after a factory
 * stage up are held back by a flag until the ship next arrives.
 */
#include "stations/export/ExportShipUI.h"

#include <utility>

#include "core/boot/InitGameObjectManager.h"
#include "core/GameData.h"
#include "core/loading/LoadingBarFillSpriteHelper.h"
#include "core/device/PlatformHelper.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "presentation/movers/BasicShipMovementHandler.h"
#include "presentation/world/InitialLayerHelper.h"
#include "presentation/camera/ViewManager.h"
#include "production/boosts/BoostManager.h"
#include "production/export/ExportModel.h"
#include "production/factory/FactoryHandler.h"
#include "production/world/WorldObjects.h"
#include "stations/export/ExportUI.h"
#include "stations/parts/PileUI.h"
#include "ui/buttons/ActionButtonHelper.h"
#include "ui/buttons/ButtonHandler.h"

namespace vellora {
namespace {

// Null while there is no WorldObjects, so each caller checks the result.
ExportUI* Harbour() { return WorldObjects::instance ? WorldObjects::instance->GetExportUI(false) : nullptr; }

} // namespace

void ExportShipUI::Init() {
    if (pile) {
        pile->SetVisualType(PileUI::VisualType::StorageAndCurrency, true);
        pile->SetActive(true);
    }
    // During the first world build the other stations are not there yet: the
    // boxes come with the objects-initialised event instead.
    if (InitGameObjectManager::instance && InitGameObjectManager::instance->initCompleted)
        if (ExportUI* harbour = Harbour(); harbour && pile) pile->SetBoxSprites(harbour->GetCurrentBoxSprites());
}

BasicShipMovementHandler* ExportShipUI::Mover() const { return GetComponent<BasicShipMovementHandler>(); }

ButtonHandler* ExportShipUI::TapButton() const {
    // The action button is a ButtonHandler too, but on its own object.
    return GetComponent<ButtonHandler>();
}

// Without a harbour the result is the ship's own position, so the distance measured in PlaceIfFar
// is 0 and the ship stays where it is.
engine::Vec3 ExportShipUI::LoadingPosition() const {
    if (const ExportUI* harbour = Harbour()) return harbour->shipLoadingPosition();
    return transform()->position();
}

// currentState starts as Wait, so the harbour's first call is itself a repeated Wait. It has to be
// played, or the answer that lets the handler run would not come.
void ExportShipUI::SetState(ExportHandlerState newState, float timeToComplete, engine::Action<> reportDone,
                            bool updateLayer) {
    // Stored before the repeat check below: a repeated state that is not played again still
    // replaces the callback, and the running wait or trip then answers to the new one.
    this->reportDone = std::move(reportDone);
    using S = ExportHandlerState;
    // Sorted where the state puts it: a far ship is first brought to the quay.
    struct Resort {
        // Done in a destructor so that the sorting also happens on the early returns, after the
        // switch has placed the ship. A null helper means no sorting.
        InitialLayerHelper* helper;
        ~Resort() {
            if (helper) helper->SetLayerForCurrentPosition();
        }
    } resort{updateLayer ? layerHelper.get() : nullptr};
    // A repeated Wait is played again; no other state is.
    if (newState == currentState && newState != S::Wait) return;
    BasicShipMovementHandler* mover = Mover();
    // Bound to ReportStateDone and not to the callback itself, so the mover calls whatever is
    // stored when it finishes.
    const engine::Action<> report = engine::Bind(this, &ExportShipUI::ReportStateDone);
    switch (newState) {
    case S::Wait:
    case S::Start:
        SetTapActive(true);
        // A ship that had to be moved to the quay starts with no cargo; one already within
        // FarDistance keeps what it shows.
        if (PlaceIfFar(true)) {
            EmptyCargo();
        }
        if (mover) mover->StartWaiting(timeToComplete, report);
        else ReportStateDone();
        SetMoving(false);
        // The button is offered only while Managed() is false; the tap set above stays on either
        // way.
        ShowActionButton(!GameData::Export().Managed());
        currentState = newState;
        // Returns here because the code after the switch would hide the action button again.
        return;
    case S::Load: {
        SetTapActive(false);
        PlaceIfFar(false);
        const ExportModel& data = GameData::Export();
        const double capacity = data.OutputBoosted();
        // The loaded share of the ship's capacity: 50 coins of 200 give 0.25. A capacity of 0
        // gives 0, which also keeps the loading bar hidden.
        const float ratio = capacity > 0.0 ? static_cast<float>(data.ShipCoins / capacity) : 0.0f;
        // The cargo reaches its fill after 80% of the loading time, 4 of 5 seconds, while the
        // harbour pile and the loading bar take the whole of it.
        if (pile) pile->SetFillRate(ratio, data.ShipCoins, data.ShipMultCoins, 0.8f * timeToComplete, nullptr);
        if (ExportUI* harbour = Harbour()) harbour->UpdatePile(timeToComplete, nullptr);
        SetLoadingbar(ratio, timeToComplete);
        if (mover) mover->StartWaiting(timeToComplete, report);
        else ReportStateDone();
        SetMoving(false);
        break;
    }
    case S::Send: {
        SetTapActive(false);
        PlaceIfFar(false);
        // The trip is level: y stays that of the loading point and z the ship's own.
        SailTo({ViewManager::LeftGameBoarder(), LoadingPosition().y, transform()->position().z}, timeToComplete,
               sendAcceleration);
        SetMoving(true);
        break;
    }
    case S::Arrive: {
        if (updateBoxSpritesDelayed) {
            UpdateBoxSprites();
            updateBoxSpritesDelayed = false;
        }
        SetTapActive(false);
        EmptyCargo();
        // The trail is off while the ship jumps to the right border; left on, it would be drawn
        // across the view from the old place to the new one.
        TrailSetActive(false);
        const engine::Vec3 loading = LoadingPosition();
        const float z = transform()->position().z;
        if (mover) mover->SetPosition({ViewManager::RightGameBoarder(), loading.y, z});
        else transform()->SetPosition({ViewManager::RightGameBoarder(), loading.y, z});
        TrailSetActive(true);
        SailTo({loading.x, loading.y, z}, timeToComplete, arriveAcceleration);
        SetMoving(true);
        break;
    }
    default: return;
    }
    // Reached by Load, Send and Arrive. A state without a case has already returned, leaving the
    // button and currentState alone.
    ShowActionButton(false);
    currentState = newState;
}

void ExportShipUI::SailTo(engine::Vec3 to, float time, const engine::AnimationCurve& acceleration) {
    BasicShipMovementHandler* mover = Mover();
    // No mover runs on a hidden ship: it is there at once, as its waits are
    // over at once, or the handler would wait for ever.
    if (!mover || !gameObject()->activeInHierarchy()) {
        if (mover) mover->SetPosition(to);
        else transform()->SetPosition(to);
        ReportStateDone();
        return;
    }
    const engine::Action<> arrived = engine::Bind(this, &ExportShipUI::ReportStateDone);
    // Without a curve the ship sails at constant speed.
    if (acceleration.length() == 0) mover->StartMovingTo(to, time, arrived, false);
    else mover->StartMovingTo(to, time, acceleration, arrived);
}

bool ExportShipUI::PlaceIfFar(bool withTrail) {
    const engine::Vec3 loading = LoadingPosition();
    const engine::Vec3 at = transform()->position();
    const float dx = at.x - loading.x, dy = at.y - loading.y;
    // Squared lengths are compared and z is ignored. Offsets of 0.3 and 0.2 give 0.13 against 0.16
    // and count as there; 0.3 and 0.3 give 0.18, so the ship is moved.
    if (dx * dx + dy * dy <= FarDistance * FarDistance) return false;
    if (withTrail) TrailSetActive(false);
    const engine::Vec3 to{loading.x, loading.y, at.z};
    if (BasicShipMovementHandler* mover = Mover()) {
        // A trip cut short stops where it is put.
        mover->moving = false;
        mover->SetPosition(to);
    } else {
        transform()->SetPosition(to);
    }
    if (withTrail) TrailSetActive(true);
    return true;
}

// Takes effect at once, with no animation, and the 0 for the bar hides its panel as well.
void ExportShipUI::EmptyCargo() {
    if (pile) pile->SetFillRate(0.0f, 0.0f, nullptr);
    SetLoadingbar(0.0f, 0.0f);
}

void ExportShipUI::SetTapActive(bool active) const {
    if (ButtonHandler* tap = TapButton()) tap->SetActive(active);
}

// The two lists are opposites. An object put in both ends up as activeStanding says, because that
// loop runs last.
void ExportShipUI::SetMoving(bool moving) const {
    for (const auto& go : activeWhileMoving)
        if (go) go->SetActive(moving);
    for (const auto& go : activeStanding)
        if (go) go->SetActive(!moving);
}

void ExportShipUI::ShowActionButton(bool shown) {
    if (actionButton) actionButton->SetClickFunction(engine::Bind(this, &ExportShipUI::OnShipClick), shown);
}

void ExportShipUI::OnShipClick() {
    if (ExportUI* harbour = Harbour()) harbour->ShipClick();
}

void ExportShipUI::ReportStateDone() {
    if (reportDone) reportDone();
}

void ExportShipUI::UpdateBoxSprites() {
    ExportUI* harbour = Harbour();
    if (!harbour) {
        updateBoxSpritesDelayed = true;
        return;
    }
    if (pile) pile->SetBoxSprites(harbour->GetCurrentBoxSprites());
}

void ExportShipUI::SetLoadingbar(float val, float duration) {
    // The exact comparison works because EmptyCargo passes a literal 0 and the ratio of an empty
    // ship is exactly 0.
    if (val != 0.0f) {
        if (loadingbarPanel) loadingbarPanel->SetActive(true);
        if (loadingbar) loadingbar->FillBarAnimated(val, duration, true);
        return;
    }
    if (loadingbar) loadingbar->FillBarInstant(0.0f);
    if (loadingbarPanel) loadingbarPanel->SetActive(false);
}

void ExportShipUI::TrailSetActive(bool active) {
    if (trail) trail->gameObject()->SetActive(active);
    for (const auto& effect : particles) {
        if (!effect) continue;
        if (active) effect->Play();
        else effect->Stop();
    }
}

void ExportShipUI::UpdateAdBoostVisuals() { (void)BoostManager::SpecificBottleneckInUse(StationType::Export); }

// Subscribes in Awake and not on enabling, so a ship hidden by the harbour view keeps its
// subscriptions and still notes a stage up.
void ExportShipUI::Awake() {
    subscribed_ = true;
    InitGameObjectManager::OnGameObjectsInitializedEvent.Add(this, &ExportShipUI::UpdateBoxSprites);
    FactoryHandler::OnStageUp.Add(this, &ExportShipUI::UpdateBoxSpritesDelayed);
    BoostManager::OnTemporaryBoostActivatedEvent.Add(this, &ExportShipUI::UpdateAdBoostVisuals);
    BoostManager::OnTemporaryBoostEndedEvent.Add(this, &ExportShipUI::UpdateAdBoostVisuals);
    PlatformHelper::Performance::OnGraphicsSettingsChangedEvent.Add(this, &ExportShipUI::UpdateAdBoostVisuals);
}

void ExportShipUI::OnDestroy() {
    // A ship destroyed before Awake ran has nothing to remove. Each Add in Awake needs its Remove
    // here, or the event would still hold a ship that a swap has destroyed.
    if (!subscribed_) return;
    subscribed_ = false;
    InitGameObjectManager::OnGameObjectsInitializedEvent.Remove(this, &ExportShipUI::UpdateBoxSprites);
    FactoryHandler::OnStageUp.Remove(this, &ExportShipUI::UpdateBoxSpritesDelayed);
    BoostManager::OnTemporaryBoostActivatedEvent.Remove(this, &ExportShipUI::UpdateAdBoostVisuals);
    BoostManager::OnTemporaryBoostEndedEvent.Remove(this, &ExportShipUI::UpdateAdBoostVisuals);
    PlatformHelper::Performance::OnGraphicsSettingsChangedEvent.Remove(this, &ExportShipUI::UpdateAdBoostVisuals);
}

} // namespace vellora
