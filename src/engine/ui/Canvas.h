#pragma once
#include <vector>

#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/Vec3.h"

namespace vellora::engine {

class RectTransform;

// The root of a UI: its rectangle is the screen in canvas units (the screen
// size divided by the scale factor, which scales the reference resolution
// towards the screen's width or height by `matchWidthOrHeight`, 0 = width,
// 1 = height). Its children are drawn over the world in sibling order
// (later on top); root canvases by `sortingOrder`, then creation.
//
//   ScreenSpaceOverlay  on top of everything; its world space is the screen
//                       in pixels, origin bottom left
//   ScreenSpaceCamera   placed in front of `worldCamera` (planeDistance) and
//                       scaled to fill its view, so its elements have world
//                       positions that world objects can fly to; drawn
//                       after that camera's world (as an overlay without a
//                       camera)
//
//   auto* canvas = GameObject::Create("HUD")->AddComponent<Canvas>();
//   auto* panel = GameObject::Create("Panel", canvas->transform())->AddComponent<Image>();
class Canvas : public Component {
public:
    enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera;
    float planeDistance = 10.0f;
    int sortingOrder = 0;
    Vec2 referenceResolution{1080.0f, 1920.0f};
    float matchWidthOrHeight = 0.5f;

    // Screen pixels per canvas unit.
    float scaleFactor() const;
    // No enabled canvas above it.
    bool isRootCanvas() const;
    RectTransform* rectTransform();
    // The camera it is placed for, or null when it draws as an overlay.
    Camera* placementCamera() const;

    // A screen point on this canvas's plane, in world space.
    Vec3 ScreenToWorld(Vec2 screen) const;
    // The inverse.
    Vec2 WorldToScreen(Vec3 world) const;

    // Every rectangle of every canvas worked out now.
    static void ForceUpdateCanvases();
    // Puts the canvases placed for a camera in front of it again (the event
    // system does it every frame, so their elements' world positions follow
    // the camera, headless too).
    static void FollowCameras();
    // Enabled root canvases in drawing order: those placed for a camera
    // with that camera (cameras by depth), then the overlays; within each,
    // by sorting order, then creation.
    static std::vector<Canvas*> RootCanvases();

    ~Canvas() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RectTransform;
    // Sizes and places the root rectangle for the current screen.
    void PlaceRoot(RectTransform& rt);
};

} // namespace vellora::engine
