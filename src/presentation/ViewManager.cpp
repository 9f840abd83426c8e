/*
 * Holds the view mode, zoom and station focus, and computes the borders of the game area from the
 * world's scroll plane. SetViewMode and ZoomToOverview choose a zoom and let FocusOrigin write it
 * to the camera. The station focus methods share one saved zoom, which FocusedWindowClosed puts
 * back.
 */
#include "presentation/ViewManager.h"

#include "core/media/AudioManager.h"
#include "engine/render/ScrollPlane.h"
#include "presentation/WorldBackgroundUI.h"
#include "production/world/WorldObjects.h"

namespace vellora {
namespace {

constexpr float GameBorderMargin = 5.0f;

// The world's scroll plane; null without a world.
const engine::ScrollPlane* MainScrollPlane() {
    const WorldBackgroundUI* background =
        WorldObjects::instance ? WorldObjects::instance->GetWorldBackgroundUI() : nullptr;
    return background ? background->scrollPlane.get() : nullptr;
}

// The default plane's edges stand in while there is none.
float Edge(float (engine::ScrollPlane::*edge)() const, float standIn) {
    // The plane is looked up on each call, so the borders follow a world switch. Without one, the
    // right border is 10 + 5 = 15 and the left one -15.
    const engine::ScrollPlane* plane = MainScrollPlane();
    return plane ? (plane->*edge)() : standIn;
}

} // namespace

float ViewManager::RightGameBoarder() { return Edge(&engine::ScrollPlane::Right, 10.0f) + GameBorderMargin; }
float ViewManager::LeftGameBoarder() { return Edge(&engine::ScrollPlane::Left, -10.0f) - GameBorderMargin; }
float ViewManager::TopGameBoarder() { return Edge(&engine::ScrollPlane::Top, 10.0f) + GameBorderMargin; }
float ViewManager::BottomGameBoarder() { return Edge(&engine::ScrollPlane::Bottom, -10.0f) - GameBorderMargin; }

void ViewManager::SetViewMode(ViewMode newViewMode, bool force) {
    if (newViewMode == currentViewMode && !force) return;
    currentViewMode = newViewMode;
    if (newViewMode == ViewMode::mainIsland) {
        // The zoom has to be set first, because FocusOrigin copies it into the camera.
        zoom = mainIslandZoom;
        FocusOrigin();
    }
    AudioManager::HandleMainTheme();
}

bool ViewManager::ViewIsMainIsland() {
    if (!instance) return false;
    return instance->currentViewMode == ViewMode::mainIsland ||
           instance->currentViewMode == ViewMode::mainIslandTutorialScene2;
}

// Stand-in: the zoom limits by maximum zoom and tutorial come with the camera.
void ViewManager::ZoomToOverview() {
    zoom = 21.0f;
    FocusOrigin();
}

void ViewManager::FocusDockSection(int /*dockOrd*/, int /*shipOrd*/) { FocusStation(); }
void ViewManager::FocusCarrier(int /*dockOrd*/, int /*zoom*/) { FocusStation(); }
void ViewManager::FocusFactory(int /*dockOrd*/, int /*zoom*/) { FocusStation(); }
void ViewManager::FocusExport(int /*zoom*/) { FocusStation(); }

void ViewManager::FocusStation() {
    // Moving from one station to another without closing keeps the first saved zoom: 17 stays 17
    // however many stations follow.
    if (isFocused) return;
    isFocused = true;
    zoomBeforeFocus = zoom;
}

void ViewManager::FocusedWindowClosed() {
    // Without a focus there is no saved zoom to give back, so a stray or second close leaves the
    // zoom alone.
    if (!isFocused) return;
    isFocused = false;
    zoom = zoomBeforeFocus;
}

void ViewManager::FocusOrigin() {
    if (!camera) return;
    const engine::Vec3 at = camera->transform()->position();
    // The depth is kept; only x and y go to the origin.
    camera->transform()->SetPosition({0.0f, 0.0f, at.z});
    camera->orthographicSize = zoom;
}

} // namespace vellora
