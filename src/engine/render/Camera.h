#pragma once
#include <vector>

#include "engine/render/Color.h"
#include "engine/scene/Component.h"
#include "engine/Vec3.h"

namespace vellora::engine {

// An orthographic camera looking along +z from its object's position: the
// view is 2 x orthographicSize world units high, so one world unit is
// screen height / (2 x orthographicSize) pixels. Screen points are pixels
// with the origin at the bottom left, y up (the input's convention).
//
// Enabled cameras draw the world in depth order (lower first), each clearing
// to its background colour unless told not to; canvases on top.
class Camera : public Component {
public:
    enum class ClearFlags { SolidColor, Nothing };

    float orthographicSize = 5.0f;
    Color backgroundColor = Color::FromBytes(49, 77, 121);
    ClearFlags clearFlags = ClearFlags::SolidColor;
    float depth = 0.0f;
    // Camera::main() prefers a camera marked as the main one.
    bool mainCamera = false;

    // The first enabled camera marked main, else the first enabled camera
    // (in creation order); null when none is enabled.
    static Camera* main();
    // Enabled cameras in drawing order: depth, then creation.
    static std::vector<Camera*> allCameras();

    float pixelsPerUnit() const;
    // Screen size in pixels (the platform's).
    static int screenWidth();
    static int screenHeight();

    // z of the screen point: distance in front of the camera.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    // The screen point's z is the distance in front of the camera.
    Vec3 ScreenToWorldPoint(Vec3 screen) const;

    // The same for a target of another size (offscreen pictures).
    Vec2 WorldToScreen(Vec3 world, float width, float height) const;
    Vec3 ScreenToWorld(Vec2 screen, float width, float height) const;

    ~Camera() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace vellora::engine
