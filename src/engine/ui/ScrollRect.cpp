/*
 * Scrolls a content rectangle behind a view. The drag handlers place the content by the pointer's
 * travel since the drag began, and LateUpdate measures its velocity meanwhile; after release
 * LateUpdate springs the content back or lets it glide. Offset is the limiter they share: it
 * compares both bounds in the view's local space and returns the correction for a proposed move.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/ui/Canvas.h"
#include "engine/scene/GameObject.h"
#include "engine/Mathf.h"
#include "engine/ui/RectTransform.h"
#include "engine/time/Time.h"

namespace vellora::engine {
namespace {

// Dampens a pull past the edge: it follows at a little over half speed at first and flattens out
// towards viewSize. 100 units over in a view of 400 give about 48. An empty view gives 0, which
// avoids dividing by zero.
float RubberDelta(float over, float viewSize) {
    if (!(viewSize > 0.0f)) return 0.0f;
    return (1.0f - 1.0f / (std::fabs(over) * 0.55f / viewSize + 1.0f)) * viewSize * Mathf::Sign(over);
}

} // namespace

RectTransform* ScrollRect::View() { return viewport ? viewport.get() : RectTransform::For(gameObject()); }

ScrollRect::Bounds ScrollRect::ViewBounds() {
    const RectTransform::Rect r = View()->rect();
    return {r.min(), r.max()};
}

ScrollRect::Bounds ScrollRect::ContentBounds() {
    if (!content) return {};
    Vec3 corners[4];
    content->GetWorldCorners(corners);
    const Transform* v = View()->transform();
    // Starts inside out so that the first corner sets both ends. All four corners count, as the
    // content may be turned against the view.
    Bounds b{{Mathf::Infinity, Mathf::Infinity}, {-Mathf::Infinity, -Mathf::Infinity}};
    for (const Vec3& c : corners) {
        const Vec3 l = v->InverseTransformPoint(c);
        b.min = {std::min(b.min.x, l.x), std::min(b.min.y, l.y)};
        b.max = {std::max(b.max.x, l.x), std::max(b.max.y, l.y)};
    }
    return b;
}

// What must be added to a content moved by `delta` to keep it over the view:
// its edges outside the view's, and a content smaller than the view placed
// by its pivot.
Vec2 ScrollRect::Offset(Vec2 delta) {
    if (movementType == MovementType::Unrestricted || !content) return {};
    const Bounds view = ViewBounds();
    Bounds c = ContentBounds();
    c.min += delta;
    c.max += delta;
    const Vec2 pivot = content->pivot();
    Vec2 offset;
    auto axis = [&](float cmin, float cmax, float vmin, float vmax, float p) {
        const float cs = cmax - cmin, vs = vmax - vmin;
        // Tested first, since a smaller content has no position that covers both edges. In a view
        // from 0 to 400, a content from 10 to 210 with pivot 1 gets 190 and ends at the right
        // edge; a larger one starting at 30 gets -30 from the next test.
        if (cs < vs) return vmin + (vs - cs) * p - cmin;
        if (cmin > vmin) return vmin - cmin;
        if (cmax < vmax) return vmax - cmax;
        return 0.0f;
    };
    if (horizontal) offset.x = axis(c.min.x, c.max.x, view.min.x, view.max.x, pivot.x);
    if (vertical) offset.y = axis(c.min.y, c.max.y, view.min.y, view.max.y, pivot.y);
    return offset;
}

bool ScrollRect::LocalPoint(Vec2 screen, Vec2& out) {
    Canvas* canvas = nullptr;
    for (Transform* t = transform(); t; t = t->parent())
        if (Canvas* c = t->gameObject()->GetComponent<Canvas>(); c && c->isActiveAndEnabled()) canvas = c;
    if (!canvas) return false;
    // Measured in the view's space, not the content's, because the content itself moves during the
    // drag.
    out = View()->transform()->InverseTransformPoint(canvas->ScreenToWorld(screen)).xy();
    return true;
}

void ScrollRect::SetContentPosition(Vec2 p) {
    const Vec2 now = content->anchoredPosition();
    if (!horizontal) p.x = now.x;
    if (!vertical) p.y = now.y;
    content->SetAnchoredPosition(p);
}

void ScrollRect::OnBeginDrag(const PointerEventData& e) {
    if (!isActiveAndEnabled() || !content) return;
    if (!LocalPoint(e.position, pointerStart_)) return;
    contentStart_ = content->anchoredPosition();
    velocity = {};
    dragging_ = true;
}

void ScrollRect::OnDrag(const PointerEventData& e) {
    if (!dragging_ || !content || !isActiveAndEnabled()) return;
    Vec2 local;
    if (!LocalPoint(e.position, local)) return;
    // Counted from the start of the drag, not the last event, so limiting and damping do not add
    // up over events.
    Vec2 position = contentStart_ + (local - pointerStart_);
    // Offset measures the content where it is now, so it needs the move relative to the current
    // position.
    const Vec2 offset = Offset(position - content->anchoredPosition());
    position += offset;
    if (movementType == MovementType::Elastic) {
        const Bounds view = ViewBounds();
        // The position is already back at the edge; subtracting the damped overshoot, which has
        // the offset's sign, lets it stick out a little.
        if (offset.x != 0.0f) position.x -= RubberDelta(offset.x, view.size().x);
        if (offset.y != 0.0f) position.y -= RubberDelta(offset.y, view.size().y);
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(const PointerEventData&) { dragging_ = false; }

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity = {};
}

void ScrollRect::LateUpdate() {
    if (!content) return;
    const float dt = Time::deltaTime();
    // The velocity below divides by dt, so a frame without elapsed time changes nothing.
    if (!(dt > 0.0f)) return;
    const Vec2 offset = Offset({});
    if (!dragging_ && (offset != Vec2{} || velocity != Vec2{})) {
        const Vec2 start = content->anchoredPosition();
        Vec2 position = start;
        for (int a = 0; a < 2; ++a) {
            float& p = a == 0 ? position.x : position.y;
            float& v = a == 0 ? velocity.x : velocity.y;
            const float o = a == 0 ? offset.x : offset.y;
            if (movementType == MovementType::Elastic && o != 0.0f) {
                p = Mathf::SmoothDamp(p, p + o, v, elasticity, Mathf::Infinity, dt);
                if (std::fabs(v) < 1.0f) v = 0.0f;
            } else if (inertia) {
                // Raising the rate to dt makes the slowdown independent of the frame rate: at a
                // rate of 0.1, a tenth of the speed is left after one second.
                v *= std::pow(decelerationRate, dt);
                if (std::fabs(v) < 1.0f) v = 0.0f;
                p += v * dt;
            } else {
                v = 0.0f;
            }
        }
        if (!horizontal) velocity.x = 0.0f;
        if (!vertical) velocity.y = 0.0f;
        // The content has not moved yet this frame, so the whole step is passed as the delta.
        if (movementType == MovementType::Clamped) position += Offset(position - start);
        SetContentPosition(position);
    }
    const Vec2 now = content->anchoredPosition();
    if (dragging_ && inertia)
        velocity = Vec2::LerpUnclamped(velocity, (now - previous_) / dt, std::min(1.0f, dt * 10.0f));
    // Kept up to date outside drags too, so that the first frame of a drag does not measure an old
    // jump.
    previous_ = now;
}

Vec2 ScrollRect::normalizedPosition() {
    const Bounds view = ViewBounds(), c = ContentBounds();
    auto axis = [](float cmin, float cs, float vmin, float vs) {
        const float hidden = cs - vs;
        // 0 means the low edges meet, 1 the high edges: with 1000 units of content in a view of
        // 400, 600 are hidden, and a content starting 150 below the view's low edge gives 0.25.
        return hidden > 0.0f ? (vmin - cmin) / hidden : (vmin > cmin ? 1.0f : 0.0f);
    };
    return {axis(c.min.x, c.size().x, view.min.x, view.size().x), axis(c.min.y, c.size().y, view.min.y, view.size().y)};
}

void ScrollRect::SetNormalizedPosition(Vec2 value) {
    if (!content) return;
    const Bounds view = ViewBounds(), c = ContentBounds();
    const Vec2 hidden = c.size() - view.size();
    Vec2 delta;
    // Solves the same formula for the content's low edge and subtracts where it is now; an axis
    // with nothing hidden stays put.
    if (hidden.x > 0.0f) delta.x = view.min.x - value.x * hidden.x - c.min.x;
    if (hidden.y > 0.0f) delta.y = view.min.y - value.y * hidden.y - c.min.y;
    content->SetAnchoredPosition(content->anchoredPosition() + delta);
    // A leftover glide would carry the content away from the position just set.
    velocity = {};
}

} // namespace vellora::engine
