#include "presentation/ViewManager.h"

#include "core/AudioManager.h"

namespace vellora {

void ViewManager::SetViewMode(ViewMode newViewMode, bool force) {
    if (newViewMode == currentViewMode && !force) return;
    currentViewMode = newViewMode;
    AudioManager::HandleMainTheme();
}

bool ViewManager::ViewIsMainIsland() {
    if (!instance) return false;
    return instance->currentViewMode == ViewMode::mainIsland ||
           instance->currentViewMode == ViewMode::mainIslandTutorialScene2;
}

// Stand-in: the zoom limits by maximum zoom and tutorial come with the camera.
void ViewManager::ZoomToOverview() { zoom = 21.0f; }

} // namespace vellora
