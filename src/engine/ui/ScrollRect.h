#pragma once
#include "engine/scene/Component.h"
#include "engine/input/DragHandler.h"
#include "engine/scene/Ref.h"
#include "engine/Vec2.h"

namespace vellora::engine {

class RectTransform;

// A scroll view: dragging moves `content` (a child of `viewport`) along the
// allowed axes; released, it glides on with inertia and, beyond its edges,
// springs back (Elastic) or stops at them (Clamped). The viewport usually
// carries a RectMask2D and a raycast-target image so the drag starts
// anywhere in it.
class ScrollRect : public Component, public DragHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport; // null: its own rectangle
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f; // share of the speed left after a second
    Vec2 velocity;

    bool isDragging() const { return dragging_; }
    void StopMovement() { velocity = {}; }
    // 0 at the left (bottom), 1 at the right (top).
    Vec2 normalizedPosition();
    void SetNormalizedPosition(Vec2 position);

    void OnBeginDrag(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    void OnEndDrag(const PointerEventData& e) override;

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    struct Bounds {
        Vec2 min, max;
        Vec2 size() const { return max - min; }
    };
    RectTransform* View();
    Bounds ViewBounds();
    Bounds ContentBounds();
    Vec2 Offset(Vec2 delta);
    bool LocalPoint(Vec2 screen, Vec2& out);
    void SetContentPosition(Vec2 p);

    bool dragging_ = false;
    Vec2 pointerStart_;
    Vec2 contentStart_;
    Vec2 previous_;
};

} // namespace vellora::engine
