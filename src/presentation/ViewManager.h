#pragma once
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SingleInstance.h"

namespace vellora {

// The camera's view controller: the current view mode, focus and zoom. So far
// it keeps the mode and puts the camera on the main island for the
// main-island mode and the overview; the camera moves of the other modes,
// the gestures, the tutorial redirects and the remembered views come with
// the world presentation.
class ViewManager : public engine::Component, public engine::SingleInstance<ViewManager> {
public:
    enum class ViewMode {
        none = 0,
        mainIsland = 1,
        mainIslandTutorialScene1 = 2,
        mainIslandTutorialScene2 = 3,
        battleMapWindow = 4,
        battle = 5,
        noConstrains = 6,
    };

    // The camera it moves; set in the scene.
    engine::Ref<engine::Camera> camera;
    // Half the height the main island is seen with, in world units.
    float mainIslandZoom = 17.0f;

    ViewMode currentViewMode = ViewMode::none;
    float zoom = 0.0f;
    float zoomBeforeFocus = 0.0f;
    bool isFocused = false;

    // Switches the camera to a view mode (with force even when it is that mode).
    void SetViewMode(ViewMode newViewMode, bool force);
    // The current mode is mainIsland or mainIslandTutorialScene2.
    static bool ViewIsMainIsland();
    // The camera to the world origin at the widest allowed zoom.
    void ZoomToOverview();

    // A station window's focus on its station. Stand-in until the camera
    // moves: each remembers the zoom from before the first focus, which
    // FocusedWindowClosed gives back.
    void FocusDockSection(int dockOrd, int shipOrd);
    void FocusCarrier(int dockOrd, int zoom);
    void FocusFactory(int dockOrd, int zoom);
    void FocusExport(int zoom);
    void FocusedWindowClosed();

    // The edges of the game area: the world's scroll plane widened by 5 on
    // every side (a plane of the engine's default size without a world).
    static float RightGameBoarder();
    static float LeftGameBoarder();
    static float TopGameBoarder();
    static float BottomGameBoarder();

protected:
    void Awake() override { ClaimInstance(); }

private:
    // The camera on the world origin at the current zoom.
    void FocusOrigin();
    void FocusStation();
};

} // namespace vellora
