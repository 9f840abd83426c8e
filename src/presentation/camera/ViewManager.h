#pragma once
#include "engine/Event.h"
#include "engine/OrderedMap.h"
#include "engine/scene/Component.h"
#include "engine/scene/SingleInstance.h"
#include "engine/time/Routine.h"
#include "engine/Vec3.h"

namespace vellora {

namespace engine {
class Camera;
class DragPan;
class PinchZoom;
class ScrollPlane;
class ViewConstraint;
} // namespace engine
class BattleMapUI;
class CameraPositionHelper;
class WorldObjects;

// The main camera's one controller, on the camera object next to the touch
// camera controller's three parts and the CameraPositionHelper: the view
// modes with their planes, zooms and input switches, the station focuses
// with the zoom given back when their windows close, the tutorial's camera
// sequences and the relative zoom that world objects resize by.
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
    struct ViewConfig {
        float zoom = 0.0f; // orthographic size
        engine::Vec3 position;
    };

    // The relative zoom: 0 at the pinch's lower bound, 1 at its upper.
    static inline engine::Event<float> OnZoomChangedEvent;
    static inline engine::Event<ViewMode> OnViewModeChangedEvent;

    ViewMode currentViewMode = ViewMode::none;
    // Each mode's view when it was left; in memory only.
    engine::OrderedMap<ViewMode, ViewConfig> lastViewConfig;
    // The zoom before the first of a run of station focuses.
    float zoomBeforeFocus = 0.0f;
    bool isFocused = false;

    // While no battle is won a request of the island becomes a tutorial framing.
    void SetViewMode(ViewMode newViewMode, bool force);
    void UpdateCurrentViewMode() { SetViewMode(currentViewMode, true); }
    // The current mode is mainIsland or mainIslandTutorialScene2.
    static bool ViewIsMainIsland();

    // Glides; those of stations first bring the island back through the
    // footer when another view is shown.
    void FocusDock(int dockOrd, int zoom);
    void FocusMonument(int monumentOrd);
    void FocusExportOrder();
    void FocusDockSection(int dockOrd, int shipOrd);
    void FocusCarrier(int dockOrd, int zoom);
    void FocusFactory(int dockOrd, int zoom);
    void FocusExport(int zoom);
    void FocusedWindowClosed();
    void FocusTutorialView(bool setViewMode);
    void ZoomToOverview();
    void FocusBattleMapIsland();

    // The tutorial's camera sequences.
    engine::Routine FirstDockZoomInAnimationAsync();
    engine::Routine TutorialStartAnimationAsync();
    void ZoomInAnimation() { StartCoroutine(FirstDockZoomInAnimationAsync()); }
    void TutorialStartAnimation() { StartCoroutine(TutorialStartAnimationAsync()); }

    // Input switches.
    void ZoomSetActive(bool active);
    void ScrollSetActive(bool active);
    void SetScrollConstrain(engine::ScrollPlane* plane);

    // The orthographic size at which the view is exactly as wide as the plane.
    float GetZoomBasedOnPlaneWidth(const engine::ScrollPlane* plane) const;
    void SetZoomBasedOnPlaneWidth(const engine::ScrollPlane* plane);

    // The edges of the game area, where the export ship sails in and out:
    // the world's scroll plane widened by 5 on every side (a plane of the
    // engine's default size without a world).
    static float RightGameBoarder();
    static float LeftGameBoarder();
    static float TopGameBoarder();
    static float BottomGameBoarder();

    bool ReachedMaxX() const;
    bool ReachedMaxY() const;

    // 24 with the maximum zoom setting, else 21 until a battle is won, then 16.5.
    static float maxZoomOut();

    // The camera object's parts, looked up on every use (null when missing).
    engine::PinchZoom* Pinch() const;
    engine::DragPan* Drag() const;
    engine::ViewConstraint* Constraint() const;
    CameraPositionHelper* PositionHelper() const;
    engine::Camera* Camera() const;
    WorldObjects* Objects() const;
    BattleMapUI* CurrentBattleMapUI() const;
    static engine::Vec3 BattleMapPosition();
    static engine::Vec3 BattleBackgroundPosition();
    engine::ScrollPlane* MainScrollPlane() const;
    engine::ScrollPlane* TutorialPlane() const;
    engine::ScrollPlane* BattleMapScrollPlane() const;
    engine::ScrollPlane* BattlePlane() const;

    // The relative zoom of the camera, raised to the listeners.
    void ZoomChanged();

protected:
    void Awake() override { ClaimInstance(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    void SaveCurrentViewConfig();
    void ApplyMode(ViewMode mode);
    // The footer's main button when the island is not shown.
    void IslandCheck();
    void RememberZoom();
    void GlideTo(engine::Vec3 target);
    void SetZoomTarget(float zoom);
    void SetUpperBound(float upper);
    void JumpTo(engine::Vec3 target);
    void NewCameraPositionSet();
};

} // namespace vellora
