#pragma once
#include "engine/Component.h"
#include "engine/SingleInstance.h"

namespace vellora {

// The camera's view controller: the current view mode, focus and zoom. The
// camera moves, the tutorial redirects and the remembered views come with
// the world presentation; so far it keeps the mode and the zoom target.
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

    ViewMode currentViewMode = ViewMode::none;
    float zoom = 0.0f;

    // Switches the camera to a view mode (with force even when it is that mode).
    void SetViewMode(ViewMode newViewMode, bool force);
    // The current mode is mainIsland or mainIslandTutorialScene2.
    static bool ViewIsMainIsland();
    // The camera to the world origin at the widest allowed zoom.
    void ZoomToOverview();

protected:
    void Awake() override { ClaimInstance(); }
};

} // namespace vellora
