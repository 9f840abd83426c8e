/*
 * Shows the export order in the world: lock, fog, claim effects, and one pile and one drone per
 * ordered dock. SetState turns each order state into a look and, for the drone states, a timed
 * step; the end of every accepted step is announced through reports. Piles, drones and docks share
 * one index, with amountDocksPersist as their common count. The lists are built when an order
 * starts to wait for carriers, and rebuilt on demand when they are found too short.
 */
#include "stations/orders/ExportOrderUI.h"

#include <string>

#include "core/GameData.h"
#include "core/LogHelper.h"
#include "core/media/SpriteLoader.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Transform.h"
#include "presentation/world/FogPrefabUI.h"
#include "presentation/world/WorldBackgroundUI.h"
#include "production/factory/FactoryCatalog.h"
#include "production/orders/ExportOrderCatalog.h"
#include "production/orders/ExportOrderHandler.h"
#include "production/world/WorldObjects.h"
#include "stations/orders/ExportOrderDroneUI.h"
#include "stations/orders/ExportOrderPileUI.h"
#include "stations/orders/ExportOrderWindow.h"
#include "stations/parts/LockedPanelUI.h"
#include "ui/PopUpInfoBarManager.h"
#include "ui/buttons/ButtonHandler.h"

namespace vellora {
namespace {

using LockState = LockedPanelUI::State;
// The lock panel is left as it is.
constexpr int LockUnchanged = -1;

} // namespace

// The states whose duration matters; SetState reports the others at once.
bool ExportOrderUI::IsDroneState(State state) {
    return state == State::PlatformFlyingTo || state == State::PlatformLoading || state == State::PlatformFlyingAway;
}

ExportOrderHandler* ExportOrderUI::Handler() const { return GetComponent<ExportOrderHandler>(); }

ButtonHandler* ExportOrderUI::mainButton() const { return GetComponent<ButtonHandler>(); }

WorldBackgroundUI* ExportOrderUI::worldBackgroundUI() const {
    return WorldObjects::instance ? WorldObjects::instance->GetWorldBackgroundUI() : nullptr;
}

// Pile sprites and fills are brought up to date here, and the fog and lock objects are switched on
// so that later looks can act on them.
void ExportOrderUI::Init() {
    initialized = true;
    if (ButtonHandler* button = mainButton()) button->SetClickFunction(engine::Bind(this, &ExportOrderUI::OnClick));
    UpdatePileSprites();
    UpdatePileFill();
    for (const auto& cloud : fog)
        if (cloud) cloud->gameObject()->SetActive(true);
    if (LockedPanelUI* lock = lockedPanel.get()) lock->gameObject()->SetActive(true);
}

// Order changes refresh the fills only while this component is enabled.
void ExportOrderUI::OnEnable() { ExportOrderHandler::OnOrderChangeEvent.Add(this, &ExportOrderUI::UpdatePileFill); }

void ExportOrderUI::OnDisable() { ExportOrderHandler::OnOrderChangeEvent.Remove(this, &ExportOrderUI::UpdatePileFill); }

void ExportOrderUI::SetState(State newState, float duration) {
    // Logged before any check, so the list also holds repeated and rejected states.
    if (recordCalls) calls.push_back({newState, duration});
    // A repeated state restarts nothing, but it is still reported, so that a caller waiting for
    // the step goes on.
    if (newState == currentState) {
        reports.Play(0.0f);
        return;
    }
    const int value = static_cast<int>(newState);
    // Values outside 1 to 9 are dropped without a report, and the current state stays.
    if (value < 1 || value > 9) return;
    const State previous = currentState;
    currentState = newState;
    // Becomes false when drones have taken over the step; then ReportStateDoneDrone announces the
    // end. Reporting here as well would announce it twice.
    bool reportNow = true;
    switch (newState) {
    case State::Hidden: SetLook(false, LockUnchanged, false, false); break;
    case State::Locked: SetLook(true, static_cast<int>(LockState::locked), true, false); break;
    case State::WaitForTimer: SetLook(true, static_cast<int>(LockState::unlocked), false, false); break;
    case State::WaitForUser: {
        // Offers that arrive straight from the locked state make the panel unlockable and keep the
        // fog, so that the player's click does the unlocking. From any other state the panel is
        // simply unlocked.
        const bool fromLocked = previous == State::Locked;
        SetLook(true, static_cast<int>(fromLocked ? LockState::unlockable : LockState::unlocked), fromLocked, false);
        break;
    }
    case State::WaitForCarrier:
        SetLook(true, static_cast<int>(LockState::unlocked), false, false);
        // Comes first because it reads the new order's docks and sets the count that the sprite
        // and fill steps rely on.
        InitDronesAndPiles(true);
        UpdatePileSprites();
        // The piles start empty at once, without the timed fill; UpdatePileFill raises them with
        // the following order changes.
        if (CheckPileExist())
            for (const auto& pile : piles)
                if (pile) pile->SetFillRate(0.0f, true);
        PileLoadingSetActive(false);
        PilesSetActive(true);
        break;
    case State::PlatformFlyingTo:
        SetLook(true, static_cast<int>(LockState::unlocked), false, false);
        PilesSetActive(true);
        PileLoadingSetActive(false);
        reportNow = !StartDronesFlyingTo(duration);
        break;
    case State::PlatformLoading:
        SetLook(true, static_cast<int>(LockState::unlocked), false, false);
        // PilesSetActive also turns the percentage labels on, so it has to run before
        // PileLoadingSetActive(true), which hides them in favour of the ropes.
        PilesSetActive(true);
        // Started before the ropes are shown, because it may rebuild the piles and the new ones
        // need their ropes too.
        reportNow = !StartDronesLoading(duration);
        PileLoadingSetActive(true);
        break;
    case State::PlatformFlyingAway:
        SetLook(true, static_cast<int>(LockState::unlocked), false, false);
        PilesSetActive(true);
        PileLoadingSetActive(true);
        reportNow = !StartDronesFlyingAway(duration);
        break;
    case State::Claim:
        SetLook(true, static_cast<int>(LockState::unlocked), false, true);
        PilesSetActive(false);
        PileLoadingSetActive(false);
        // Has to come last: PileLoadingSetActive(false) has just turned the labels on again, and
        // the reset hides each pile together with its label.
        ResetDronesAndPiles(true);
        break;
    default: break;
    }
    // Without drones to fly (no template, or an order without docks) a drone
    // step ends after its time, so the order never sticks.
    if (reportNow) reports.Play(IsDroneState(newState) ? duration : 0.0f);
}

// lock is either a LockState value or LockUnchanged, which leaves the panel alone, as when the
// station is hidden. The other parts are set on every call, so nothing of the previous look
// remains.
void ExportOrderUI::SetLook(bool shown, int lock, bool fogOn, bool claim) {
    if (ButtonHandler* button = mainButton()) button->SetEnabled(shown);
    if (engine::GameObject* content = mainContent.get()) content->SetActive(shown);
    if (lock != LockUnchanged)
        if (LockedPanelUI* panel = lockedPanel.get()) panel->UpdateStateStars(static_cast<LockState>(lock));
    FogSetActive(fogOn);
    if (engine::ParticleSystem* particles = claimParticles.get()) {
        if (claim) particles->Play();
        else particles->Stop();
    }
    if (engine::Animator* banner = claimBanner.get()) {
        // Its text has no fade of its own: the banner is away while no reward waits.
        banner->gameObject()->SetActive(claim);
        banner->SetBool("active", claim);
    }
}

void ExportOrderUI::FogSetActive(bool active) {
    for (const auto& cloud : fog)
        if (cloud) cloud->SetActive(active);
}

// The first click on an unlockable panel plays the unlock and clears the fog, and the window
// follows after OpenWindowDelay. Since the panel is then no longer unlockable, a further click
// opens the window directly.
void ExportOrderUI::OnClick() {
    if (currentState == State::WaitForUser && lockedPanel && lockedPanel->currentState == LockState::unlockable) {
        // The panel is a star lock: its own unlock hides the face.
        lockedPanel->UpdateStateStars(LockState::unlocked);
        FogSetActive(false);
        Invoke(engine::Bind(this, &ExportOrderUI::OpenWindow), OpenWindowDelay);
        return;
    }
    if (currentState == State::Locked) {
        if (PopUpInfoBarManager::instance)
            PopUpInfoBarManager::instance->Init(PopUpInfoBarManager::Message::OrderAfterFactory);
        return;
    }
    OpenWindow();
}

void ExportOrderUI::OpenWindow() {
    if (ExportOrderWindow* window = ExportOrderWindow::instance.get()) window->Open();
}

void ExportOrderUI::UpdatePileFill() {
    // The empty check also ends a loop: InitDronesAndPiles calls this method, and if no pile could
    // be created, going on would make CheckPileExist call it again.
    if (currentState != State::WaitForCarrier || piles.empty()) return;
    if (!CheckPileExist()) return;
    const ExportOrderModel& order = GameData::ExportOrder();
    for (size_t i = 0; i < static_cast<size_t>(amountDocksPersist); ++i)
        if (piles[i]) piles[i]->SetFillRate(order.OrderProgress(DockAt(i)), false);
}

// Each pile shows the box of its dock's current factory stage; a dock without a factory record
// counts as stage 0.
void ExportOrderUI::UpdatePileSprites() {
    if (!CheckPileExist()) return;
    const int world = GameData::CurrentWorldID();
    const auto& factories = GameData::Factories();
    for (size_t i = 0; i < static_cast<size_t>(amountDocksPersist); ++i) {
        const int dock = DockAt(i);
        const auto found = factories.find(dock);
        const int stage = found == factories.end() ? 0 : found->second.Stage;
        if (piles[i])
            piles[i]->SetBoxSprites(
                SpriteLoader::GetSpriteByName(FactoryCatalog::GetBoxSpriteMain(world, dock, stage)));
    }
}

// The order of OrderTarget decides which index a dock has. The copy keeps that assignment stable
// for piles and drones while the order itself changes.
void ExportOrderUI::ReadOrderedDocks() {
    orderedDocks.clear();
    for (const auto& [dock, amount] : GameData::ExportOrder().OrderTarget) orderedDocks.push_back(dock);
}

// Beyond the docks read, index 0 stands for dock 1, index 1 for dock 2 and so on.
int ExportOrderUI::DockAt(size_t index) const {
    return index < orderedDocks.size() ? orderedDocks[index] : static_cast<int>(index) + 1;
}

// With true the docks and their count come from the current order. With false the known count is
// kept and only the objects are built anew, which is what the two exist checks need. The fill
// comes last, as it needs the new piles.
void ExportOrderUI::InitDronesAndPiles(bool updateDockAmount) {
    if (updateDockAmount) {
        ReadOrderedDocks();
        amountDocksPersist = static_cast<int>(orderedDocks.size());
    }
    CreatePiles();
    CreateDrones();
    UpdatePileFill();
}

// The list is cleared along with the objects, so its size tells how many piles there are.
void ExportOrderUI::DestroyPiles() {
    for (const auto& pile : piles)
        if (pile) engine::Object::Destroy(pile->gameObject());
    piles.clear();
}

void ExportOrderUI::DestroyDrones() {
    for (const auto& drone : drones)
        if (drone) engine::Object::Destroy(drone->gameObject());
    drones.clear();
}

// Positions are numbered from 1, list entries from 0. An object without the pile component is
// destroyed and skipped, which leaves the list shorter than amountDocksPersist; CheckPileExist
// recognises a failed build by that.
void ExportOrderUI::CreatePiles() {
    DestroyPiles();
    const std::string name = ExportOrderCatalog::GetExportOrderPilePrefabName(GameData::CurrentWorldID());
    engine::Transform* parent = pilesPanel ? pilesPanel->transform() : transform();
    for (int i = 1; i <= amountDocksPersist; ++i) {
        engine::GameObject* go = engine::Resources::Instantiate(name, GetPilePosition(i), parent);
        ExportOrderPileUI* pile = go ? go->GetComponent<ExportOrderPileUI>() : nullptr;
        if (!pile) {
            if (go) engine::Object::Destroy(go);
            continue;
        }
        // GetPilePosition returns a position relative to the panel, so it is applied as a local
        // one once the parent is set.
        go->transform()->SetLocalPosition(GetPilePosition(i));
        pile->UpdateSortingLayer();
        piles.emplace_back(pile);
    }
}

// Follows CreatePiles, including the short list after a failure, but places the drones by dock
// number through DroneStart.
void ExportOrderUI::CreateDrones() {
    DestroyDrones();
    const std::string name = ExportOrderCatalog::GetExportOrderDronePrefabName(GameData::CurrentWorldID());
    engine::Transform* parent = dronesPanel ? dronesPanel->transform() : transform();
    for (size_t i = 0; i < static_cast<size_t>(amountDocksPersist); ++i) {
        engine::GameObject* go = engine::Resources::Instantiate(name, DroneStart(i), parent);
        ExportOrderDroneUI* drone = go ? go->GetComponent<ExportOrderDroneUI>() : nullptr;
        if (!drone) {
            if (go) engine::Object::Destroy(go);
            continue;
        }
        // At the anchor in world space, wherever the panel stands.
        go->transform()->SetPosition(DroneStart(i));
        drones.emplace_back(drone);
    }
}

// Makes a single attempt to rebuild, then tells whether the list is long enough. The rebuild
// replaces piles and drones alike, so pointers to either must not be kept across this call or
// CheckDroneExist. With a count of 0 an empty list passes.
bool ExportOrderUI::CheckPileExist() {
    if (static_cast<int>(piles.size()) >= amountDocksPersist) return true;
    LogHelper::LogWarning("[ExportOrderUI] Trying to reach piles but they don't exist. Trying to create new.");
    InitDronesAndPiles(false);
    return static_cast<int>(piles.size()) >= amountDocksPersist;
}

bool ExportOrderUI::CheckDroneExist() {
    if (static_cast<int>(drones.size()) >= amountDocksPersist) return true;
    LogHelper::LogWarning("[ExportOrderUI] Trying to reach drones but they don't exist. Trying to create new.");
    InitDronesAndPiles(false);
    return static_cast<int>(drones.size()) >= amountDocksPersist;
}

// index counts from 1. An unset place is derived from the first one, 2 units further along x per
// step: index 3 lands 4 units beside it. Without a first place the result is zero.
engine::Vec3 ExportOrderUI::GetPilePosition(int index) const {
    const size_t at = static_cast<size_t>(index - 1);
    if (index >= 1 && at < pilePositions.size() && pilePositions[at])
        return pilePositions[at]->transform()->localPosition();
    LogHelper::LogWarning("[ExportOrder] pileposition not definied for dockOrd " + std::to_string(index));
    if (pilePositions.empty() || !pilePositions.front()) return engine::Vec3::zero();
    return pilePositions.front()->transform()->localPosition() +
           engine::Vec3{2.0f * static_cast<float>(index - 1), 0.0f, 0.0f};
}

// The anchor belongs to the dock number, not to the index: an order for docks 2 and 5 uses those
// two anchors. Without a world background the result is zero.
engine::Vec3 ExportOrderUI::DroneStart(size_t index) const {
    const WorldBackgroundUI* background = worldBackgroundUI();
    return background ? background->GetExportOrderDroneStartPosition(DockAt(index)) : engine::Vec3::zero();
}

engine::Vec3 ExportOrderUI::DroneEnd(size_t index) const {
    const WorldBackgroundUI* background = worldBackgroundUI();
    return background ? background->GetExportOrderDroneEndPosition(DockAt(index)) : engine::Vec3::zero();
}

// Returns false when no drone was started, and SetState then lets the time run instead. The
// counter is zeroed first so that it counts this step's arrivals only. Past the checks both lists
// hold at least amountDocksPersist entries, which the indexing relies on.
bool ExportOrderUI::StartDronesFlyingTo(float duration) {
    droneReportedDone = 0;
    if (amountDocksPersist <= 0 || !CheckPileExist() || !CheckDroneExist()) return false;
    for (size_t i = 0; i < static_cast<size_t>(amountDocksPersist); ++i)
        drones[i]->StartMovingTo(piles[i]->DronePickupPosition(), duration,
                                 engine::Bind(this, &ExportOrderUI::ReportStateDoneDrone));
    return true;
}

bool ExportOrderUI::StartDronesLoading(float duration) {
    droneReportedDone = 0;
    if (amountDocksPersist <= 0 || !CheckPileExist() || !CheckDroneExist()) return false;
    for (size_t i = 0; i < static_cast<size_t>(amountDocksPersist); ++i) {
        drones[i]->StartLoading(duration, engine::Bind(this, &ExportOrderUI::ReportStateDoneDrone));
        // The pile hangs on the drone's panel, or on the drone itself without one, so that it
        // travels along when the drone flies away. ResetDronesAndPiles hangs it back.
        engine::GameObject* carrier = drones[i]->PilesPanel ? drones[i]->PilesPanel.get() : drones[i]->gameObject();
        piles[i]->transform()->SetParent(carrier->transform(), true);
    }
    return true;
}

bool ExportOrderUI::StartDronesFlyingAway(float duration) {
    droneReportedDone = 0;
    if (amountDocksPersist <= 0 || !CheckPileExist() || !CheckDroneExist()) return false;
    for (size_t i = 0; i < static_cast<size_t>(amountDocksPersist); ++i)
        drones[i]->StartMovingTo(DroneEnd(i), duration, engine::Bind(this, &ExportOrderUI::ReportStateDoneDrone));
    return true;
}

// Called once per drone. With three docks the first two calls only count, and the third reports
// the step as done. The counter is cleared before the report, so a step begun in response would
// start from zero.
void ExportOrderUI::ReportStateDoneDrone() {
    ++droneReportedDone;
    if (droneReportedDone < amountDocksPersist) return;
    droneReportedDone = 0;
    reports.Play(0.0f);
}

void ExportOrderUI::ResetDronesAndPiles(bool updateDockAmount) {
    // If the order has another number of docks than the objects were built for, docks and count
    // are read first and the rebuild then uses them, hence the false.
    if (updateDockAmount && static_cast<int>(GameData::ExportOrder().OrderTarget.size()) != amountDocksPersist) {
        ReadOrderedDocks();
        amountDocksPersist = static_cast<int>(orderedDocks.size());
        InitDronesAndPiles(false);
    }
    if (!CheckPileExist() || !CheckDroneExist()) return;
    engine::Transform* parent = pilesPanel ? pilesPanel->transform() : transform();
    for (size_t i = 0; i < static_cast<size_t>(amountDocksPersist); ++i) {
        drones[i]->Reset(DroneStart(i));
        // The pile returns to its panel before the local position is set, since that position is
        // relative to the parent.
        piles[i]->transform()->SetParent(parent, true);
        piles[i]->SetFillRate(0.0f, true);
        piles[i]->SetActive(false);
        piles[i]->transform()->SetLocalPosition(GetPilePosition(static_cast<int>(i) + 1));
    }
}

// Rope and percentage exclude each other: a pile on its way shows the rope, a pile being filled
// shows the label.
void ExportOrderUI::PileLoadingSetActive(bool active) {
    for (const auto& pile : piles) {
        if (!pile) continue;
        if (pile->rope) pile->rope->SetActive(active);
        pile->ShowFillRate(!active);
    }
}

void ExportOrderUI::PilesSetActive(bool active) {
    for (const auto& pile : piles)
        if (pile) pile->SetActive(active);
}

engine::Vec3 ExportOrderUI::GetViewFocusPosition() const {
    return viewFocusPoint ? viewFocusPoint->transform()->position() : transform()->position();
}

// Only the objects go; the count and the current state stay. The next step that needs piles or
// drones finds the lists too short and builds them again, while UpdatePileFill does nothing with
// an empty list.
void ExportOrderUI::CancelOrder() {
    DestroyPiles();
    DestroyDrones();
}

} // namespace vellora
