/*
 * Turns requests for a view into settings on the parts that share the camera object: pinch, drag,
 * constraint and position helper. A mode change runs through SetViewMode, which may swap the
 * requested mode, saves the view being left, applies the new one and then tells the listeners.
 * Station focuses go through the island check, a glide, and a zoom target, and some first remember
 * the zoom to return to. Parts and world objects are looked up at each use and may be null, in
 * which case that step is left out or a fallback is used. Zoom changes travel the other way, from
 * the pinch part out to listeners as a relative value.
 */
#include "presentation/camera/ViewManager.h"

#include <cmath>

#include "battle/BattleMapUI.h"
#include "battle/BattleUI.h"
#include "core/ConstantsCatalog.h"
#include "core/device/PlatformHelper.h"
#include "core/media/AudioManager.h"
#include "core/save/DataLoader.h"
#include "engine/input/DragPan.h"
#include "engine/input/PinchZoom.h"
#include "engine/input/ViewConstraint.h"
#include "engine/render/Camera.h"
#include "engine/render/ScrollPlane.h"
#include "engine/scene/Transform.h"
#include "production/locks/ProgressLockCatalog.h"
#include "production/world/WorldObjects.h"
#include "presentation/camera/CameraPositionHelper.h"
#include "presentation/world/WorldBackgroundUI.h"
#include "stations/carrier/CarrierUI.h"
#include "stations/delivery/DockSectionUI.h"
#include "stations/delivery/DockUI.h"
#include "stations/export/ExportUI.h"
#include "stations/factory/FactoryUI.h"
#include "ui/FooterUI.h"

namespace vellora {
namespace {
// Zooms are orthographic sizes, half the visible height in world units, so a larger number shows
// more of the world.
constexpr float kIslandSize = 20.0f;
constexpr float kIslandZoom = 23.0f;
constexpr float kTutorialScene1Zoom = 70.0f;
constexpr float kTutorialScene2Zoom = 20.5f;
constexpr float kTutorialFocusZoom = 21.0f;
constexpr float kFirstDockZoomOut = 35.0f;
constexpr float kBorderMargin = 5.0f;

// No battle won yet; without a loaded player (tools, tests) there is no tutorial.
bool ViewTutorial() { return DataLoader::instance && ProgressLockCatalog::ViewModeTutorial(); }

// An edge of the world's scroll plane; the default plane's stands in without a world.
float Edge(float (engine::ScrollPlane::*edge)() const, float standIn) {
    const WorldBackgroundUI* background =
        WorldObjects::instance ? WorldObjects::instance->GetWorldBackgroundUI() : nullptr;
    const engine::ScrollPlane* plane = background ? background->scrollPlane.get() : nullptr;
    return plane ? (plane->*edge)() : standIn;
}

// Depth is left out, because the camera's own distance from the scene in z would otherwise count.
float Distance2D(engine::Vec3 a, engine::Vec3 b) { return engine::Vec2::Distance(a.xy(), b.xy()); }
} // namespace

void ViewManager::OnEnable() {
    engine::PinchZoom::OnZoomChanged.Add(this, &ViewManager::ZoomChanged);
    CameraPositionHelper::OnCameraPositionChangeTriggered.Add(this, &ViewManager::NewCameraPositionSet);
    // The upper bound is worked out when a mode is applied, so a changed zoom setting needs the
    // current mode applied again, by force.
    PlatformHelper::Performance::OnZoomSettingsChangedEvent.Add(this, &ViewManager::UpdateCurrentViewMode);
}

void ViewManager::OnDisable() {
    engine::PinchZoom::OnZoomChanged.Remove(this, &ViewManager::ZoomChanged);
    CameraPositionHelper::OnCameraPositionChangeTriggered.Remove(this, &ViewManager::NewCameraPositionSet);
    PlatformHelper::Performance::OnZoomSettingsChangedEvent.Remove(this, &ViewManager::UpdateCurrentViewMode);
}

bool ViewManager::ViewIsMainIsland() {
    if (!instance) return false;
    return instance->currentViewMode == ViewMode::mainIsland ||
           instance->currentViewMode == ViewMode::mainIslandTutorialScene2;
}

// Read afresh on each call, since both the setting and the tutorial state can change during play.
// The result serves as the pinch's upper bound and as the overview's zoom.
float ViewManager::maxZoomOut() {
    if (PlatformHelper::Performance::MaxZoomEnabled()) return 24.0f;
    return ViewTutorial() ? 21.0f : 16.5f;
}

void ViewManager::SetViewMode(ViewMode newViewMode, bool force) {
    // Swapped before the comparison below, so that asking for the island while its tutorial
    // framing is up changes nothing. A new player coming from none gets scene 1, one coming back
    // from the battle map gets scene 2, and a player who is not new gets scene 2 from anywhere.
    if (newViewMode == ViewMode::mainIsland && ViewTutorial()) {
        const bool newPlayer = DataLoader::instance && DataLoader::instance->NewPlayer;
        if (newPlayer &&
            (currentViewMode == ViewMode::mainIslandTutorialScene2 || currentViewMode == ViewMode::battleMapWindow))
            newViewMode = ViewMode::mainIslandTutorialScene2;
        else if (newPlayer) newViewMode = ViewMode::mainIslandTutorialScene1;
        else newViewMode = ViewMode::mainIslandTutorialScene2;
    }
    // noConstrains is applied even when it is already current, as SetScrollConstrain may have set
    // a plane since.
    if (newViewMode == currentViewMode && !force && newViewMode != ViewMode::noConstrains) return;
    // Has to run before ApplyMode, which moves the camera and overwrites currentViewMode. It also
    // lets a forced repeat of mainIsland find the position just saved, so the view stays where the
    // player had it.
    SaveCurrentViewConfig();
    ApplyMode(newViewMode);
    // Raised after the switch, so listeners that read currentViewMode see the new mode.
    OnViewModeChangedEvent.Raise(currentViewMode);
    AudioManager::HandleMainTheme();
}

void ViewManager::SaveCurrentViewConfig() {
    const engine::Camera* cam = Camera();
    if (!cam) return;
    // One entry per mode, overwritten at each save. ApplyMode reads back only the one of
    // mainIsland.
    lastViewConfig[currentViewMode] = {cam->orthographicSize, cam->transform()->position()};
}

// Nothing is undone when a mode is left: what a case does not set stays as the mode before it had
// it. The battle case, for example, keeps the previous upper bound. A new case therefore has to
// set its own plane, finger and scroll switches.
void ViewManager::ApplyMode(ViewMode mode) {
    engine::PinchZoom* pinch = Pinch();
    engine::ViewConstraint* constraint = Constraint();
    auto finger = [pinch](bool on) {
        if (pinch) pinch->fingerActive = on;
    };
    switch (mode) {
    case ViewMode::mainIsland:
        if (engine::Camera* cam = Camera()) cam->orthographicSize = kIslandSize;
        SetUpperBound(maxZoomOut());
        // The island comes back at the place where it was left; on the first visit the camera
        // starts at the origin.
        if (const ViewConfig* last = lastViewConfig.Find(ViewMode::mainIsland)) {
            JumpTo(last->position);
            SetZoomTarget(last->zoom);
        } else {
            JumpTo({});
            SetZoomTarget(kIslandSize);
        }
        SetScrollConstrain(MainScrollPlane());
        finger(true);
        SetZoomTarget(kIslandZoom);
        ScrollSetActive(true);
        break;
    case ViewMode::mainIslandTutorialScene1:
        if (pinch) pinch->SetInstantZoom(kTutorialScene1Zoom);
        SetScrollConstrain(MainScrollPlane());
        finger(false);
        SetUpperBound(kTutorialScene1Zoom);
        ScrollSetActive(false);
        break;
    case ViewMode::mainIslandTutorialScene2:
        if (const engine::ScrollPlane* plane = TutorialPlane(); plane && Camera()) {
            const engine::Vec3 point = plane->transform()->position();
            // Within 1 unit the camera is left alone, so one that has just glided to the tutorial
            // plane does not jerk at the end. From further off it is put there at once.
            if (Distance2D(Camera()->transform()->position(), point) > 1.0f) JumpTo(point);
        }
        SetScrollConstrain(MainScrollPlane());
        finger(false);
        SetUpperBound(maxZoomOut());
        SetZoomTarget(kTutorialScene2Zoom);
        ScrollSetActive(false);
        break;
    case ViewMode::battleMapWindow:
        finger(false);
        SetScrollConstrain(BattleMapScrollPlane());
        JumpTo(BattleMapPosition());
        SetZoomBasedOnPlaneWidth(BattleMapScrollPlane());
        ScrollSetActive(true);
        // Comes after the jump on purpose: the glide keeps the camera's x of that moment, and a
        // jump made later would end it.
        FocusBattleMapIsland();
        break;
    case ViewMode::battle:
        JumpTo(BattleBackgroundPosition());
        SetZoomBasedOnPlaneWidth(BattlePlane());
        SetScrollConstrain(BattlePlane());
        finger(false);
        ScrollSetActive(false);
        break;
    case ViewMode::noConstrains:
        if (constraint) constraint->plane = nullptr;
        finger(true);
        ScrollSetActive(true);
        break;
    // Returns before the assignment below, so a request for none leaves the current mode standing.
    case ViewMode::none: return;
    }
    currentViewMode = mode;
}

void ViewManager::IslandCheck() {
    // Tutorial scene 1 does not count as the island, so a focus from there also goes through the
    // footer. Callers run this check first, because applying an island mode sets a position and
    // zoom of its own, which would replace those of the focus.
    if (ViewIsMainIsland()) return;
    if (FooterUI::instance) FooterUI::instance->OnButtonClick(FooterUI::ButtonType::main);
}

void ViewManager::RememberZoom() {
    // Only the first focus of a run stores the zoom. With the camera at 16, a dock section zooms
    // to 12; opening a carrier from there keeps 16, and closing goes back to 16. It must be called
    // before the new zoom is set.
    if (!isFocused) {
        if (const engine::Camera* cam = Camera()) zoomBeforeFocus = cam->orthographicSize;
    }
    isFocused = true;
}

void ViewManager::GlideTo(engine::Vec3 target) {
    if (CameraPositionHelper* helper = PositionHelper()) helper->MoveCameraTo(target);
}

void ViewManager::JumpTo(engine::Vec3 target) {
    // The helper is preferred because its jump also ends a running glide and raises the position
    // event. Without it the camera is placed at the same depth directly.
    if (CameraPositionHelper* helper = PositionHelper()) helper->SetInstantPosition(target);
    else if (engine::Camera* cam = Camera()) cam->transform()->SetPosition({target.x, target.y, -20.0f});
}

void ViewManager::SetZoomTarget(float zoom) {
    // With a pinch part only its target is written here; the camera's size is set directly only
    // when that part is missing.
    if (engine::PinchZoom* pinch = Pinch()) pinch->zoomTarget = zoom;
    else if (engine::Camera* cam = Camera()) cam->orthographicSize = zoom;
}

void ViewManager::SetUpperBound(float upper) {
    if (engine::PinchZoom* pinch = Pinch()) pinch->upperBound = upper;
}

void ViewManager::FocusDock(int dockOrd, int zoom) {
    IslandCheck();
    // Without a world the glide is left out, but the zoom below is still set. The zoom before the
    // focus is not remembered here, unlike in the focuses of sections, carriers, factories and the
    // export.
    if (const WorldBackgroundUI* background = Objects() ? Objects()->GetWorldBackgroundUI() : nullptr)
        GlideTo(background->GetDockPosition(dockOrd));
    SetZoomTarget(static_cast<float>(zoom));
}

void ViewManager::FocusMonument(int monumentOrd) {
    IslandCheck();
    if (const WorldBackgroundUI* background = Objects() ? Objects()->GetWorldBackgroundUI() : nullptr)
        GlideTo(background->GetMonumentPosition(monumentOrd));
    SetZoomTarget(15.0f);
}

void ViewManager::FocusExportOrder() {
    IslandCheck();
    if (const WorldBackgroundUI* background = Objects() ? Objects()->GetWorldBackgroundUI() : nullptr)
        GlideTo(background->GetExportOrderPosition());
    SetZoomTarget(16.0f);
}

void ViewManager::FocusDockSection(int dockOrd, int shipOrd) {
    IslandCheck();
    const DockUI* dock = Objects() ? Objects()->GetDockUI(dockOrd) : nullptr;
    if (const DockSectionUI* section = dock ? dock->GetDockSection(shipOrd) : nullptr)
        GlideTo(section->GetViewFocusPosition());
    RememberZoom();
    SetZoomTarget(12.0f);
}

void ViewManager::FocusCarrier(int dockOrd, int zoom) {
    IslandCheck();
    if (const CarrierUI* view = Objects() ? Objects()->GetCarrierUI(dockOrd) : nullptr)
        GlideTo(view->GetViewFocusPosition());
    RememberZoom();
    SetZoomTarget(static_cast<float>(zoom));
}

void ViewManager::FocusFactory(int dockOrd, int zoom) {
    IslandCheck();
    if (const FactoryUI* view = Objects() ? Objects()->GetFactoryUI(dockOrd) : nullptr)
        GlideTo(view->GetViewFocusPosition());
    RememberZoom();
    SetZoomTarget(static_cast<float>(zoom));
}

void ViewManager::FocusExport(int zoom) {
    IslandCheck();
    if (const ExportUI* view = Objects() ? Objects()->GetExportUI() : nullptr) GlideTo(view->GetViewFocusPosition());
    RememberZoom();
    SetZoomTarget(static_cast<float>(zoom));
}

void ViewManager::FocusedWindowClosed() {
    // During the tutorial a closed window leads back to the tutorial framing, not to the
    // remembered zoom.
    if (ViewTutorial()) {
        FocusTutorialView(true);
        return;
    }
    SetZoomTarget(zoomBeforeFocus);
    isFocused = false;
}

void ViewManager::FocusTutorialView(bool setViewMode) {
    if (const engine::ScrollPlane* plane = TutorialPlane()) GlideTo(plane->transform()->position());
    else GlideTo({});
    SetZoomTarget(kTutorialFocusZoom);
    // Coming from another mode, the switch replaces the zoom of 21 set above by scene 2's 20.5.
    // When scene 2 is already current the call returns early and 21 stays.
    if (setViewMode) SetViewMode(ViewMode::mainIslandTutorialScene2, false);
}

void ViewManager::ZoomToOverview() {
    GlideTo({});
    SetZoomTarget(maxZoomOut());
}

void ViewManager::FocusBattleMapIsland() {
    const BattleMapUI* map = CurrentBattleMapUI();
    CameraPositionHelper* helper = PositionHelper();
    if (map && helper) helper->MoveCameraOnY(map->GetNextBattleMapIslandPosition());
}

engine::Routine ViewManager::FirstDockZoomInAnimationAsync() {
    // The bound is raised first, as 35 lies above the largest value of maxZoomOut, 24.
    SetUpperBound(kFirstDockZoomOut);
    SetZoomTarget(kFirstDockZoomOut);
    co_await engine::WaitSeconds{1.0f};
    // The dock's zoom is a whole number: 16, not 16.5, after the first battle.
    FocusDock(1, static_cast<int>(maxZoomOut()));
    // Lowered again only once the zoom target has come down from 35.
    SetUpperBound(maxZoomOut());
}

engine::Routine ViewManager::TutorialStartAnimationAsync() {
    co_await engine::WaitSeconds{0.2f};
    FocusTutorialView(false);
    // Gives the glide time to arrive, so that the mode switch finds the camera close to the plane
    // and does not jump.
    co_await engine::WaitSeconds{2.0f};
    SetViewMode(ViewMode::mainIslandTutorialScene2, false);
}

void ViewManager::ZoomSetActive(bool active) {
    // Clears a flag and leaves the component enabled: the tutorial modes turn the finger off and
    // still steer the zoom through the same part.
    if (engine::PinchZoom* pinch = Pinch()) pinch->fingerActive = active;
}

void ViewManager::ScrollSetActive(bool active) {
    if (engine::DragPan* drag = Drag()) drag->SetEnabled(active);
}

void ViewManager::SetScrollConstrain(engine::ScrollPlane* plane) {
    if (engine::ViewConstraint* constraint = Constraint()) constraint->plane = plane;
}

float ViewManager::GetZoomBasedOnPlaneWidth(const engine::ScrollPlane* plane) const {
    if (!plane) return kIslandSize;
    const float w = static_cast<float>(engine::Camera::screenWidth());
    const float h = static_cast<float>(engine::Camera::screenHeight());
    // No usable screen width gives the island size, which avoids a division by zero.
    if (!(w > 0.0f)) return kIslandSize;
    // The visible width is twice the size times w / h, solved here for the size. A plane from -10
    // to 10 on a 1080 by 1920 screen gives 20 * 1920 / 1080 * 0.5, about 17.8; on 1920 by 1080 it
    // gives 5.625.
    return (plane->Right() - plane->Left()) * h / w * 0.5f;
}

void ViewManager::SetZoomBasedOnPlaneWidth(const engine::ScrollPlane* plane) {
    const float zoom = GetZoomBasedOnPlaneWidth(plane);
    engine::PinchZoom* pinch = Pinch();
    // Stricter than SetZoomTarget: a pinch part that is present but disabled is passed over, and
    // the size goes straight to the camera.
    if (pinch && pinch->enabled()) pinch->zoomTarget = zoom;
    else if (engine::Camera* cam = Camera()) cam->orthographicSize = zoom;
}

// The margin points outwards on each side: without a world the right border is 10 + 5 = 15 and the
// left one -10 - 5 = -15.
float ViewManager::RightGameBoarder() { return Edge(&engine::ScrollPlane::Right, 10.0f) + kBorderMargin; }
float ViewManager::LeftGameBoarder() { return Edge(&engine::ScrollPlane::Left, -10.0f) - kBorderMargin; }
float ViewManager::TopGameBoarder() { return Edge(&engine::ScrollPlane::Top, 10.0f) + kBorderMargin; }
float ViewManager::BottomGameBoarder() { return Edge(&engine::ScrollPlane::Bottom, -10.0f) - kBorderMargin; }

bool ViewManager::ReachedMaxX() const {
    const engine::ViewConstraint* constraint = Constraint();
    // Without a constraint no edge counts as reached, so a glide is not stopped by one.
    return constraint && constraint->reachedMaxX;
}
bool ViewManager::ReachedMaxY() const {
    const engine::ViewConstraint* constraint = Constraint();
    return constraint && constraint->reachedMaxY;
}

engine::PinchZoom* ViewManager::Pinch() const { return GetComponent<engine::PinchZoom>(); }
engine::DragPan* ViewManager::Drag() const { return GetComponent<engine::DragPan>(); }
engine::ViewConstraint* ViewManager::Constraint() const { return GetComponent<engine::ViewConstraint>(); }
CameraPositionHelper* ViewManager::PositionHelper() const { return GetComponent<CameraPositionHelper>(); }
engine::Camera* ViewManager::Camera() const {
    if (engine::Camera* own = GetComponent<engine::Camera>()) return own;
    // A main camera elsewhere stands in when this object has none; callers still have to check for
    // null.
    return engine::Camera::main();
}
WorldObjects* ViewManager::Objects() const { return WorldObjects::instance.get(); }
BattleMapUI* ViewManager::CurrentBattleMapUI() const {
    return BattleUI::instance ? BattleUI::instance->CurrentMapUI.get() : nullptr;
}
engine::Vec3 ViewManager::BattleMapPosition() { return ConstantsCatalog::battleMapPosition; }
engine::Vec3 ViewManager::BattleBackgroundPosition() { return ConstantsCatalog::battleBackgroundPosition; }

engine::ScrollPlane* ViewManager::MainScrollPlane() const {
    const WorldBackgroundUI* background = Objects() ? Objects()->GetWorldBackgroundUI() : nullptr;
    return background ? background->scrollPlane.get() : nullptr;
}
engine::ScrollPlane* ViewManager::TutorialPlane() const {
    const WorldBackgroundUI* background = Objects() ? Objects()->GetWorldBackgroundUI() : nullptr;
    return background ? background->tutorialPlane.get() : nullptr;
}
engine::ScrollPlane* ViewManager::BattleMapScrollPlane() const {
    return BattleUI::instance ? BattleUI::instance->BattleMapScrollPlane() : nullptr;
}
engine::ScrollPlane* ViewManager::BattlePlane() const {
    return BattleUI::instance ? BattleUI::instance->BattleMainScrollPlane() : nullptr;
}

void ViewManager::ZoomChanged() {
    if (OnZoomChangedEvent.Count() == 0) return;
    const engine::PinchZoom* pinch = Pinch();
    const engine::Camera* cam = Camera();
    if (!pinch || !cam) return;
    // With bounds 8 and 24, a size of 16 gives (16 - 8) / 16 = 0.5. The value is not clamped, so a
    // size of 28 gives 1.25.
    const float range = pinch->upperBound - pinch->lowerBound;
    // Equal bounds would divide by zero: that zoom is level 0.
    const float rel = range != 0.0f ? (cam->orthographicSize - pinch->lowerBound) / range : 0.0f;
    OnZoomChangedEvent.Raise(rel);
}

// The event is static, so a move of any CameraPositionHelper arrives here, not just one on this
// object.
void ViewManager::NewCameraPositionSet() {
    if (engine::ViewConstraint* constraint = Constraint()) constraint->ResetReachedBoundries();
}

} // namespace vellora
