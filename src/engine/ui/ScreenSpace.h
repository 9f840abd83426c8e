#pragma once
#include "engine/Vec2.h"
#include "engine/Vec3.h"

namespace vellora::engine {

class Camera;
class Canvas;
class GameObject;
class Transform;

// Points of one object's space seen from another's. An element of an overlay
// canvas lives in screen pixels; one of a canvas placed for a camera, like a
// world object, in that camera's units (the main camera's for the world).
// Objects of one space need no conversion; others meet on the screen.
//
//   const Vec3 icon = ScreenSpace::CentreOf(goldIcon);
//   const Vec3 there = ScreenSpace::Convert(icon, goldIcon->transform(), emitter->transform());
class ScreenSpace {
public:
    ScreenSpace() = delete;

    // The root canvas that draws the object; null for a world object.
    static Canvas* CanvasOf(const Transform* t);
    // Whether two objects' world positions are in the same space.
    static bool SameSpace(const Transform* a, const Transform* b);
    // The screen point (pixels, origin bottom left) of a world point of
    // `space`'s space, and the inverse (z 0, or the canvas's plane).
    static Vec2 ToScreen(Vec3 world, const Transform* space);
    static Vec3 FromScreen(Vec2 screen, const Transform* space);
    // A world point of `from`'s space in `to`'s space; unchanged when both
    // share one.
    static Vec3 Convert(Vec3 world, const Transform* from, const Transform* to);
    // The centre of an object in its own space: of its rectangle for a UI
    // element (worked out now), else its position.
    static Vec3 CentreOf(const GameObject* go);
    // Brings a UI element's transform up to date with its rectangle (they are
    // worked out lazily); nothing for other objects.
    static void Settle(const Transform* t);

private:
    // The camera whose units a space uses; null for screen pixels.
    static const Camera* CameraOf(const Transform* t, bool& overlay);
};

} // namespace vellora::engine
