/*
 * Turns the frame's platform events into calls on the handlers of UI elements and scene objects.
 * Dispatch feeds each event to the input state, then to Down, Move or Up, which follow a press
 * through the shared pointer list. UI targets come from a raycast through the canvases, scene
 * targets from the top-most collider under the main camera. The scene is pressed by one primary
 * pointer at a time, and whether the UI was hit has no bearing on it.
 */
#include "engine/input/EventSystem.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/ui/CanvasTraversal.h"
#include "engine/input/Collider2D.h"
#include "engine/input/DragHandler.h"
#include "engine/Engine.h"
#include "engine/ui/Graphic.h"
#include "engine/input/PointerHandler.h"
#include "engine/ui/RectMask2D.h"

namespace vellora::engine {
namespace {

// The nearest object from `go` upwards with a component of kind H.
template <class H>
GameObject* NearestWith(GameObject* go) {
    // The walk starts at the object itself, and a null object gives null.
    for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) {
        GameObject* o = t->gameObject();
        for (int i = 0; i < o->componentCount(); ++i) {
            Component* c = o->GetComponentAt(i);
            // The enabled state is not tested here: an object whose handler is disabled still ends
            // the walk, and Send then skips that handler.
            if (c->IsAlive() && dynamic_cast<H*>(c)) return o;
        }
    }
    return nullptr;
}

// Calls `call` on every enabled handler of kind H of the object, in component
// order; a handler may destroy the object on the way.
template <class H, class F>
void Send(GameObject* go, F&& call) {
    if (!IsAlive(go)) return;
    // All handlers are collected as Refs before the first call, so a handler that adds or removes
    // components cannot upset the loop over them. Each one is checked again just before its call.
    std::vector<Ref<Component>> handlers;
    for (int i = 0; i < go->componentCount(); ++i) {
        Component* c = go->GetComponentAt(i);
        if (dynamic_cast<H*>(c)) handlers.emplace_back(c);
    }
    for (const Ref<Component>& r : handlers) {
        Component* c = r.get();
        if (c && c->isActiveAndEnabled()) call(*dynamic_cast<H*>(c));
    }
}

float ScreenHeight() { return static_cast<float>(Camera::screenHeight()); }

// Screen-space box of a mask's rectangle.
struct Box {
    float x0, y0, x1, y1;
    bool Contains(Vec2 p) const { return p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1; }
};

} // namespace

EventSystem* EventSystem::current() {
    Engine* e = Engine::TryCurrent();
    return e ? &e->eventSystem() : nullptr;
}

// Collects hits in visiting order and reverses them at the end, so later canvases and later
// elements come first. Masks are tracked along the way by the enter and leave callbacks.
std::vector<Graphic*> EventSystem::RaycastAllUI(Vec2 screen) {
    std::vector<Graphic*> hits;
    for (Canvas* canvas : Canvas::RootCanvases()) {
        const Vec3 world = canvas->ScreenToWorld(screen);
        std::vector<bool> inside; // per open mask level: the point lies in it
        int outside = 0;          // open masks the point is outside of
        CanvasTraversal::Visit(
            canvas,
            [&](GameObject* go, RectTransform* rt) {
                const RectTransform::Rect& r = CanvasTraversal::ResolvedRect(rt);
                const Vec2 local = go->transform()->InverseTransformPoint(world).xy();
                const bool in = r.Contains(local);
                if (outside == 0 && in)
                    for (int i = 0; i < go->componentCount(); ++i)
                        if (auto* g = dynamic_cast<Graphic*>(go->GetComponentAt(i));
                            g && g->raycastTarget && g->isActiveAndEnabled())
                            hits.push_back(g);
                const RectMask2D* mask = go->GetComponent<RectMask2D>();
                const bool masks = mask && mask->isActiveAndEnabled();
                // Each visited object pushes one entry, mask or not, so that the leave callback
                // can pop exactly one. With the point inside an outer mask but not an inner one,
                // `outside` is 1 below the inner mask, which hides its descendants, and drops back
                // to 0 on leaving it.
                inside.push_back(!masks || in);
                if (masks && !in) ++outside;
                return true;
            },
            [&](GameObject*, RectTransform*) {
                if (!inside.back()) --outside;
                inside.pop_back();
            });
    }
    std::reverse(hits.begin(), hits.end());
    return hits;
}

Graphic* EventSystem::RaycastUI(Vec2 screen) {
    const auto hits = RaycastAllUI(screen);
    return hits.empty() ? nullptr : hits.front();
}

bool EventSystem::primaryPointerPosition(Vec2& out) const {
    // `out` is left untouched when there is no position.
    if (!hasPrimary_) return false;
    out = primaryPosition_;
    return true;
}

bool EventSystem::IsPointerOverUI() {
    Vec2 p;
    return primaryPointerPosition(p) && IsPointerOverUI(p);
}

// Finds the pointer's entry or adds one. Mouse and finger IDs may coincide, so the kind is
// compared too. The reference holds until the list next grows or is erased from.
EventSystem::Pointer& EventSystem::PointerFor(int id, bool isTouch) {
    for (Pointer& p : pointers_)
        if (p.id == id && p.isTouch == isTouch) return p;
    Pointer p;
    p.id = id;
    p.isTouch = isTouch;
    pointers_.push_back(p);
    return pointers_.back();
}

PointerEventData EventSystem::DataOf(const Pointer& p, Vec2 delta) const {
    PointerEventData d;
    d.pointerId = p.id;
    d.isTouch = p.isTouch;
    d.position = p.position;
    d.pressPosition = p.pressPosition;
    d.delta = delta;
    d.dragging = p.dragging;
    return d;
}

GameObject* EventSystem::SceneHit(Vec2 screen) const {
    const Camera* cam = Camera::main();
    if (!cam) return nullptr;
    const Vec3 world = cam->ScreenToWorld(screen, static_cast<float>(Camera::screenWidth()),
                                          static_cast<float>(Camera::screenHeight()));
    Collider2D* c = Collider2D::TopmostAt(world.xy());
    return c ? c->gameObject() : nullptr;
}

void EventSystem::SceneDown(const PointerEventData& data) {
    GameObject* hit = SceneHit(data.position);
    // Just the collider's own object is pressed; unlike a UI press, this one does not look for a
    // handler further up.
    scenePress_ = hit;
    Send<PointerHandler>(hit, [&](PointerHandler& h) { h.OnPointerDown(data); });
}

void EventSystem::SceneUp(const PointerEventData& data, bool canceled) {
    GameObject* pressed = scenePress_.get();
    // Cleared before the handlers run, so one press gets at most one release.
    scenePress_ = nullptr;
    if (!pressed) return;
    Send<PointerHandler>(pressed, [&](PointerHandler& h) { h.OnPointerUp(data); });
    // The hit test is repeated after the up call: a click needs the pressed object to be top-most
    // at the release point too.
    if (!canceled && SceneHit(data.position) == pressed)
        Send<PointerHandler>(pressed, [&](PointerHandler& h) { h.OnPointerClick(data); });
}

void EventSystem::Down(const PlatformEvent& e, Vec2 at) {
    const int id = e.isTouch ? static_cast<int>(e.id) : PointerEventData::kMouseId;
    if (!e.isTouch && e.id != 0) return; // only the left button presses
    Pointer& p = PointerFor(id, e.isTouch);
    p.down = true;
    p.dragging = false;
    p.eligibleForClick = true;
    p.pressPosition = p.position = at;

    // The first finger down (or the mouse) also presses scene objects.
    const bool primary = !e.isTouch || !primaryDown_;
    // A mouse press takes the primary role each time, a finger only while no primary pointer is
    // down.
    if (primary) {
        primaryId_ = id;
        primaryTouch_ = e.isTouch;
        primaryDown_ = true;
        hasPrimary_ = true;
        primaryPosition_ = at;
    }

    Graphic* hit = RaycastUI(at);
    GameObject* target = hit ? hit->gameObject() : nullptr;
    // The two targets can differ: for a button inside a draggable list, `press` is the button and
    // `drag` the list.
    p.press = NearestWith<PointerHandler>(target);
    p.drag = NearestWith<DragHandler>(target);
    const PointerEventData data = DataOf(p, {});
    Send<PointerHandler>(p.press.get(), [&](PointerHandler& h) { h.OnPointerDown(data); });
    if (primary) SceneDown(data);
}

void EventSystem::Move(const PlatformEvent& e, Vec2 at) {
    const int id = e.isTouch ? static_cast<int>(e.id) : PointerEventData::kMouseId;
    // The mouse reports its position even with no button held, a finger only while it is the
    // primary pointer.
    if (!e.isTouch || (primaryDown_ && primaryTouch_ && primaryId_ == id)) {
        hasPrimary_ = true;
        primaryPosition_ = at;
    }
    Pointer* found = nullptr;
    for (Pointer& p : pointers_)
        if (p.id == id && p.isTouch == e.isTouch) found = &p;
    if (!found || !found->down) return;
    Pointer& p = *found;
    const Vec2 delta = at - p.position;
    p.position = at;
    // Measured straight from the press point, not along the path. With a threshold of 10, a press
    // at (100, 100) that moves to (106, 100) is 6 away and no drag; going on to (106, 108) makes
    // it 10 and starts one.
    if (!p.dragging && p.drag && Vec2::Distance(at, p.pressPosition) >= dragThreshold) {
        p.dragging = true;
        const PointerEventData begin = DataOf(p, delta);
        // The drag takes the pointer from a pressed element below it.
        if (p.press.get() != p.drag.get()) {
            Send<PointerHandler>(p.press.get(), [&](PointerHandler& h) { h.OnPointerUp(begin); });
            // Rules out a click at release. An object that is both pressed and dragged skips this
            // block and keeps its press.
            p.eligibleForClick = false;
            p.press = nullptr;
        }
        Send<DragHandler>(p.drag.get(), [&](DragHandler& h) { h.OnBeginDrag(begin); });
    }
    // The move that starts a drag also reaches OnDrag, right after OnBeginDrag and with the same
    // delta, which covers this move alone.
    if (p.dragging) {
        const PointerEventData data = DataOf(p, delta);
        Send<DragHandler>(p.drag.get(), [&](DragHandler& h) { h.OnDrag(data); });
    }
}

void EventSystem::Up(const PlatformEvent& e, Vec2 at, bool canceled) {
    const int id = e.isTouch ? static_cast<int>(e.id) : PointerEventData::kMouseId;
    if (!e.isTouch && e.id != 0) return;
    Pointer* found = nullptr;
    for (Pointer& p : pointers_)
        if (p.id == id && p.isTouch == e.isTouch) found = &p;
    const bool primary = primaryDown_ && primaryId_ == id && primaryTouch_ == e.isTouch;
    if (primary) primaryPosition_ = at;
    if (found && found->down) {
        Pointer& p = *found;
        const Vec2 delta = at - p.position;
        p.position = at;
        const PointerEventData data = DataOf(p, delta);
        GameObject* pressed = p.press.get();
        const bool click = !canceled && p.eligibleForClick && pressed;
        const bool dragging = p.dragging;
        // Copied out because the pointer is reset before any handler runs. It stays a Ref, since
        // the up or click handler may destroy the dragged object before OnEndDrag is due.
        Ref<GameObject> drag = p.drag;
        p.down = false;
        p.dragging = false;
        p.press = nullptr;
        p.drag = nullptr;
        Send<PointerHandler>(pressed, [&](PointerHandler& h) { h.OnPointerUp(data); });
        if (click) {
            Graphic* hit = RaycastUI(at);
            // The release point must lead to the same handler object as the press. Sliding off a
            // button and back still clicks, unless a drag took the pointer over.
            if (NearestWith<PointerHandler>(hit ? hit->gameObject() : nullptr) == pressed)
                Send<PointerHandler>(pressed, [&](PointerHandler& h) { h.OnPointerClick(data); });
        }
        if (dragging) Send<DragHandler>(drag.get(), [&](DragHandler& h) { h.OnEndDrag(data); });
    }
    // The scene gets its release after the UI, with fresh data in which the delta is zero and
    // `dragging` is false.
    if (primary) {
        primaryDown_ = false;
        PointerEventData data;
        data.pointerId = id;
        data.isTouch = e.isTouch;
        data.position = at;
        if (found) data.pressPosition = found->pressPosition;
        SceneUp(data, canceled);
    }
    // Lifted fingers are dropped, while the mouse keeps its entry. This must come last, as erasing
    // moves entries and `found` points into the list.
    std::erase_if(pointers_, [](const Pointer& p) { return p.isTouch && !p.down; });
}

void EventSystem::Dispatch(std::span<const PlatformEvent> events) {
    // Canvases are placed first, so the raycasts below test them where they stand in this frame.
    Canvas::FollowCameras();
    input_.BeginFrame();
    const float h = ScreenHeight();
    for (const PlatformEvent& e : events) {
        // Applied before the handlers run, so a handler that reads Input sees this event already
        // counted.
        input_.Apply(e, h);
        const Vec2 at = InputState::ToScreen(e, h);
        switch (e.type) {
        case PlatformEvent::Type::PointerDown: Down(e, at); break;
        case PlatformEvent::Type::PointerMove: Move(e, at); break;
        case PlatformEvent::Type::PointerUp: Up(e, at, false); break;
        case PlatformEvent::Type::PointerCancel: Up(e, at, true); break;
        default: break;
        }
    }
    // Pinch and pan are worked out after the last event; until then handlers read a ratio of 1 and
    // a zero pan delta.
    input_.EndFrame();
}

} // namespace vellora::engine
