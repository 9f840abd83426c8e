#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/Vec3.h"

namespace vellora::engine {

class Canvas;
class GridLayoutGroup;

// The rectangle of a UI object within its parent's rectangle: anchors (as
// fractions of the parent's size, also outside 0..1), a pivot (fraction of
// its own size), a position of the pivot relative to the anchors, and a size
// added to the anchors' span. It drives the object's Transform: the local
// position follows from the parent's rectangle, worked out lazily (on the
// first query, raycast or drawing after a change), headless too. Moving the
// Transform directly moves the anchored position with it.
//
//   auto* rt = RectTransform::For(go);
//   rt->SetAnchors({0, 0}, {1, 1});   // stretch over the parent ...
//   rt->SetOffsets({20, 20}, {-20, -20}); // ... 20 units inside its edges
//   rt->SetAnchors({0.5f, 1}, {0.5f, 1}); rt->SetSizeDelta({300, 80}); // top centre
//
// Units are canvas units (reference pixels at a scale factor of 1), y up.
class RectTransform : public Component {
public:
    struct Rect {
        float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f; // x, y: bottom left
        Vec2 min() const { return {x, y}; }
        Vec2 max() const { return {x + width, y + height}; }
        Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
        Vec2 size() const { return {width, height}; }
        bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
        friend bool operator==(const Rect&, const Rect&) = default;
    };
    enum class Axis { Horizontal, Vertical };

    // The object's RectTransform, added when it has none.
    static RectTransform* For(GameObject* go);

    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 anchoredPosition();
    Vec2 sizeDelta() const { return sizeDelta_; }
    Vec2 pivot() const { return pivot_; }
    void SetAnchorMin(Vec2 v);
    void SetAnchorMax(Vec2 v);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetAnchoredPosition(Vec2 v);
    void SetSizeDelta(Vec2 v);
    void SetPivot(Vec2 v);
    // The edges relative to the anchors: bottom left and top right.
    Vec2 offsetMin();
    Vec2 offsetMax();
    void SetOffsetMin(Vec2 v);
    void SetOffsetMax(Vec2 v);
    void SetOffsets(Vec2 min, Vec2 max);
    // The size on one axis, anchors kept.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // In its own local units, relative to its pivot.
    Rect rect();
    // Bottom left, top left, top right, bottom right, in world space.
    void GetWorldCorners(Vec3 corners[4]);
    // Whether a world point lies inside the rectangle (turned and scaled
    // with the transform).
    bool ContainsWorldPoint(Vec3 world);

    // Brings the rectangle and the transform up to date now.
    void Resolve();
    // After a change of something the rectangle depends on (the canvas and
    // the grid call it).
    void MarkDirty();

    ~RectTransform() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnTransformParentChanged() override;

private:
    friend class Canvas;
    friend class GridLayoutGroup;
    friend class CanvasTraversal;

    RectTransform* ParentRect();
    void ResolveUnder(RectTransform* parent);
    void AdoptTransformMove();
    void NotifyLayout();

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 anchoredPosition_;
    Vec2 sizeDelta_{100.0f, 100.0f};
    Vec2 pivot_{0.5f, 0.5f};

    Rect rect_;
    bool dirty_ = true;
    bool wrote_ = false; // the transform holds what we last wrote
    Vec2 written_;       // local x, y last written
    Ref<RectTransform> parentRect_;
    bool parentKnown_ = false;
    Ref<GridLayoutGroup> layout_; // the grid on this object, laying out the children
    Ref<Canvas> canvas_;          // a root canvas on this object
};

} // namespace vellora::engine
