/*
 * Carries points between spaces by way of screen pixels. A space is named by any Transform in it:
 * CameraOf looks for the outermost enabled canvas above and gives its camera, the main camera when
 * there is no canvas, or null with the overlay flag set when positions are pixels already. Convert
 * chains ToScreen and FromScreen unless SameSpace finds that both ends share a space.
 */
#include "engine/ui/ScreenSpace.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace vellora::engine {

Canvas* ScreenSpace::CanvasOf(const Transform* t) {
    Canvas* root = nullptr;
    for (; t; t = t->parent())
        if (Canvas* c = t->gameObject()->GetComponent<Canvas>(); c && c->isActiveAndEnabled()) root = c;
    return root;
}

const Camera* ScreenSpace::CameraOf(const Transform* t, bool& overlay) {
    overlay = false;
    if (const Canvas* canvas = CanvasOf(t)) {
        if (const Camera* cam = canvas->placementCamera()) return cam;
        overlay = true;
        return nullptr;
    }
    return Camera::main();
}

bool ScreenSpace::SameSpace(const Transform* a, const Transform* b) {
    bool overlayA = false, overlayB = false;
    const Camera* camA = CameraOf(a, overlayA);
    const Camera* camB = CameraOf(b, overlayB);
    // The flags matter when both cameras are null: an overlay and a world without a main camera
    // are still different spaces.
    return overlayA == overlayB && camA == camB;
}

Vec2 ScreenSpace::ToScreen(Vec3 world, const Transform* space) {
    bool overlay = false;
    const Camera* cam = CameraOf(space, overlay);
    if (!cam) return world.xy();
    return cam->WorldToScreen(world, static_cast<float>(Camera::screenWidth()),
                              static_cast<float>(Camera::screenHeight()));
}

Vec3 ScreenSpace::FromScreen(Vec2 screen, const Transform* space) {
    // The canvas converts for itself, so the point lands on its own plane, with or without a
    // camera.
    if (const Canvas* canvas = CanvasOf(space)) return canvas->ScreenToWorld(screen);
    const Camera* cam = Camera::main();
    if (!cam) return {screen.x, screen.y, 0.0f};
    return cam->ScreenToWorld(screen, static_cast<float>(Camera::screenWidth()),
                              static_cast<float>(Camera::screenHeight()));
}

Vec3 ScreenSpace::Convert(Vec3 world, const Transform* from, const Transform* to) {
    if (SameSpace(from, to)) return world;
    return FromScreen(ToScreen(world, from), to);
}

Vec3 ScreenSpace::CentreOf(const GameObject* go) {
    if (!go) return Vec3::zero();
    if (auto* rt = go->GetComponent<RectTransform>()) {
        Vec3 c[4];
        rt->GetWorldCorners(c);
        // Opposite corners give the middle even when the rectangle is turned. GetWorldCorners has
        // resolved the Transform, so the position read here is current.
        return {(c[0].x + c[2].x) * 0.5f, (c[0].y + c[2].y) * 0.5f, go->transform()->position().z};
    }
    return go->transform()->position();
}

void ScreenSpace::Settle(const Transform* t) {
    if (!t) return;
    if (auto* rt = t->gameObject()->GetComponent<RectTransform>()) rt->Resolve();
}

} // namespace vellora::engine
