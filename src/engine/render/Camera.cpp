/*
 * Keeps enabled cameras in a registry, picks the main one, and converts between world units and
 * pixels for an orthographic view. One scale, height / (2 * orthographicSize), serves both axes,
 * and the camera's position maps to the middle of the screen. The Point variants take the size
 * from the current Platform and add depth along z.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/scene/ComponentRegistry.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Transform.h"

namespace vellora::engine {

using Cameras = ComponentRegistry<Camera>;

// Also removed here in case OnDisable did not run, so that the registry keeps no pointer to a dead
// camera.
Camera::~Camera() { Cameras::Remove(this); }
void Camera::OnEnable() { Cameras::Add(this); }
void Camera::OnDisable() { Cameras::Remove(this); }

// The lowest instance id wins, among marked cameras first, else among all active ones; depth plays
// no part. Null when none is active.
Camera* Camera::main() {
    Camera* first = nullptr;
    Camera* marked = nullptr;
    for (Camera* c : Cameras::All()) {
        if (!c->isActiveAndEnabled()) continue;
        if (!first || c->GetInstanceID() < first->GetInstanceID()) first = c;
        if (c->mainCamera && (!marked || c->GetInstanceID() < marked->GetInstanceID())) marked = c;
    }
    return marked ? marked : first;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (Camera* c : Cameras::All())
        if (c->isActiveAndEnabled()) out.push_back(c);
    std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) {
        if (a->depth != b->depth) return a->depth < b->depth;
        return a->GetInstanceID() < b->GetInstanceID();
    });
    return out;
}

int Camera::screenWidth() { return std::max(1, Platform::Current().screenWidth()); }
int Camera::screenHeight() { return std::max(1, Platform::Current().screenHeight()); }

float Camera::pixelsPerUnit() const {
    return orthographicSize > 0.0f ? static_cast<float>(screenHeight()) / (2.0f * orthographicSize) : 0.0f;
}

// With height 1920 and size 5 a unit is 192 pixels: on a width of 1080, one unit right of the
// camera lands at x 732, y 960. y grows upward.
Vec2 Camera::WorldToScreen(Vec3 world, float width, float height) const {
    const float ppu = orthographicSize > 0.0f ? height / (2.0f * orthographicSize) : 0.0f;
    const Vec3 c = transform()->position();
    return {(world.x - c.x) * ppu + width * 0.5f, (world.y - c.y) * ppu + height * 0.5f};
}

Vec3 Camera::ScreenToWorld(Vec2 screen, float width, float height) const {
    const float ppu = orthographicSize > 0.0f ? height / (2.0f * orthographicSize) : 0.0f;
    const Vec3 c = transform()->position();
    // No scale to divide by, so the camera's own x and y are the answer.
    if (ppu <= 0.0f) return {c.x, c.y, 0.0f};
    return {(screen.x - width * 0.5f) / ppu + c.x, (screen.y - height * 0.5f) / ppu + c.y, 0.0f};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec2 s = WorldToScreen(world, static_cast<float>(screenWidth()), static_cast<float>(screenHeight()));
    return {s.x, s.y, world.z - transform()->position().z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    Vec3 w = ScreenToWorld(screen.xy(), static_cast<float>(screenWidth()), static_cast<float>(screenHeight()));
    // Undoes WorldToScreenPoint: camera z -10 and world z 0 give screen z 10, and -10 + 10 is 0
    // again.
    w.z = transform()->position().z + screen.z;
    return w;
}

} // namespace vellora::engine
