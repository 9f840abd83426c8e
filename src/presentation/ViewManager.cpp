#include "presentation/ViewManager.h"

#include "core/media/AudioManager.h"

namespace vellora {

void ViewManager::SetViewMode(ViewMode newViewMode, bool force) {
    if (newViewMode == currentViewMode && !force) return;
    currentViewMode = newViewMode;
    if (newViewMode == ViewMode::mainIsland) {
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
    if (isFocused) return;
    isFocused = true;
    zoomBeforeFocus = zoom;
}

void ViewManager::FocusedWindowClosed() {
    if (!isFocused) return;
    isFocused = false;
    zoom = zoomBeforeFocus;
}

void ViewManager::FocusOrigin() {
    if (!camera) return;
    const engine::Vec3 at = camera->transform()->position();
    camera->transform()->SetPosition({0.0f, 0.0f, at.z});
    camera->orthographicSize = zoom;
}

} // namespace vellora
