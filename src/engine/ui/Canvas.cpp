/*
 * Sizes and places root canvases to fit the screen or their camera, and sorts them for drawing.
 * PlaceRoot sets the root rectangle to the screen size divided by scaleFactor and scales the
 * transform by the same factor, so children are laid out in reference units. placementCamera
 * chooses the path for placing and for converting points: with a camera they go through its view,
 * without one a world unit is a pixel. Canvases are registered while enabled, and the static
 * methods work from that registry.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasTraversal.h"

namespace vellora::engine {

using Canvases = ComponentRegistry<Canvas>;

Canvas::~Canvas() { Canvases::Remove(this); }

void Canvas::Awake() { RectTransform::For(gameObject())->canvas_ = this; }

void Canvas::OnEnable() {
    Canvases::Add(this);
    RectTransform::For(gameObject())->MarkDirty();
}

void Canvas::OnDisable() { Canvases::Remove(this); }

float Canvas::scaleFactor() const {
    const float w = static_cast<float>(Camera::screenWidth()), h = static_cast<float>(Camera::screenHeight());
    // Written as negated comparisons so that NaN is caught along with zero and negative sizes.
    if (!(referenceResolution.x > 0.0f) || !(referenceResolution.y > 0.0f)) return 1.0f;
    const float m = std::clamp(std::isfinite(matchWidthOrHeight) ? matchWidthOrHeight : 0.0f, 0.0f, 1.0f);
    // Blending logarithms treats doubling and halving as equal and opposite: a width ratio of 2
    // and a height ratio of 0.5 with m = 0.5 average 1 and -1 to 0, which gives scale 1. With m at
    // 0 only the width counts, at 1 only the height.
    const float logW = std::log2(w / referenceResolution.x), logH = std::log2(h / referenceResolution.y);
    return std::exp2(logW + (logH - logW) * m);
}

// Only active, enabled ancestors count, so a canvas nested below a disabled one acts as a root.
bool Canvas::isRootCanvas() const {
    for (const Transform* t = transform()->parent(); t; t = t->parent())
        if (const Canvas* c = t->gameObject()->GetComponent<Canvas>(); c && c->isActiveAndEnabled()) return false;
    return true;
}

RectTransform* Canvas::rectTransform() { return RectTransform::For(gameObject()); }

// Null covers both another render mode and a camera that is absent or inactive; callers then fall
// back to pixel coordinates.
Camera* Canvas::placementCamera() const {
    if (renderMode != RenderMode::ScreenSpaceCamera) return nullptr;
    Camera* c = worldCamera.get();
    return c && c->isActiveAndEnabled() ? c : nullptr;
}

Vec3 Canvas::ScreenToWorld(Vec2 screen) const {
    if (const Camera* cam = placementCamera()) {
        Vec3 w = cam->ScreenToWorld(screen, static_cast<float>(Camera::screenWidth()),
                                    static_cast<float>(Camera::screenHeight()));
        // The point is put on the canvas's own plane, in place of the depth the camera returned.
        w.z = transform()->position().z;
        return w;
    }
    return {screen.x, screen.y, 0.0f};
}

Vec2 Canvas::WorldToScreen(Vec3 world) const {
    if (const Camera* cam = placementCamera())
        return cam->WorldToScreen(world, static_cast<float>(Camera::screenWidth()),
                                  static_cast<float>(Camera::screenHeight()));
    return world.xy();
}

void Canvas::PlaceRoot(RectTransform& rt) {
    const float s = scaleFactor();
    const float w = static_cast<float>(Camera::screenWidth()), h = static_cast<float>(Camera::screenHeight());
    const Vec2 size{w / s, h / s};
    // Written only on a change, so that a repeated call with the same screen does not mark the
    // whole layout again.
    if (rt.sizeDelta_ != size || rt.pivot_ != Vec2{0.5f, 0.5f}) {
        rt.sizeDelta_ = size;
        rt.pivot_ = {0.5f, 0.5f};
        rt.dirty_ = false; // so that the children are marked too
        rt.MarkDirty();
    }
    Vec3 position{w * 0.5f, h * 0.5f, 0.0f};
    float scale = s;
    if (const Camera* cam = placementCamera()) {
        const Vec3 c = cam->transform()->position();
        position = {c.x, c.y, c.z + planeDistance};
        // The orthographic size is half the visible height, so 2 * size / h is the world length of
        // a pixel. With size 5 and h = 1000 that is 0.01, and s = 2 gives a scale of 0.02.
        scale = s * 2.0f * cam->orthographicSize / h;
    }
    Transform* t = transform();
    if (t->position() != position) t->SetPosition(position);
    if (t->localScale() != Vec3{scale, scale, 1.0f}) t->SetLocalScale({scale, scale, 1.0f});
    if (t->localRotationZ() != 0.0f) t->SetLocalRotationZ(0.0f);
    // The transform is placed here, not by the anchors.
    rt.wrote_ = false;
}

void Canvas::ForceUpdateCanvases() {
    // Both callbacks do nothing, so any update comes from the traversal itself.
    for (Canvas* c : RootCanvases())
        CanvasTraversal::Visit(
            c, [](GameObject*, RectTransform*) { return true; }, [](GameObject*, RectTransform*) {});
}

void Canvas::FollowCameras() {
    // Canvases without a placement camera are left out, as their position depends on the screen
    // size alone.
    for (Canvas* c : Canvases::All())
        if (c->isActiveAndEnabled() && c->placementCamera() && c->isRootCanvas()) c->rectTransform()->Resolve();
}

std::vector<Canvas*> Canvas::RootCanvases() {
    const std::vector<Camera*> cameras = Camera::allCameras();
    // The camera's place in the drawing order; overlays after every camera.
    auto rank = [&](const Canvas* c) {
        const Camera* cam = c->placementCamera();
        const auto it = std::find(cameras.begin(), cameras.end(), cam);
        // With two cameras the ranks are 0 and 1, and overlays get 2. A canvas whose camera is not
        // in the list also ranks with the overlays.
        return cam && it != cameras.end() ? static_cast<size_t>(it - cameras.begin()) : cameras.size();
    };
    std::vector<Canvas*> out;
    for (Canvas* c : Canvases::All())
        if (c->isActiveAndEnabled() && c->isRootCanvas()) out.push_back(c);
    std::stable_sort(out.begin(), out.end(), [&](const Canvas* a, const Canvas* b) {
        const size_t ra = rank(a), rb = rank(b);
        if (ra != rb) return ra < rb;
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        // The instance ID settles the remaining ties, so the result does not depend on the order
        // of registration.
        return a->GetInstanceID() < b->GetInstanceID();
    });
    return out;
}

} // namespace vellora::engine
