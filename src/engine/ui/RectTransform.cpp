/*
 * Works out rectangles lazily: setters store a value and mark the subtree dirty, and Resolve
 * brings the chain of parents up to date before this rectangle. ResolveUnder does the arithmetic
 * and writes the local position into the Transform. It remembers what it wrote, so a later direct
 * move of the Transform can be recognised and folded into the anchored position. The canvas walk
 * calls ResolveUnder itself, since it already visits parents first.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>

#include "engine/ui/Canvas.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/GridLayoutGroup.h"

namespace vellora::engine {

RectTransform* RectTransform::For(GameObject* go) {
    if (!go) return nullptr;
    if (auto* r = go->GetComponent<RectTransform>()) return r;
    auto* r = go->AddComponent<RectTransform>();
    // Children that looked for a parent rectangle before look again.
    for (Transform* child : go->transform()->children())
        if (auto* c = child->gameObject()->GetComponent<RectTransform>()) {
            c->parentKnown_ = false;
            c->MarkDirty();
        }
    return r;
}

RectTransform::~RectTransform() = default;

void RectTransform::OnEnable() {
    parentKnown_ = false;
    MarkDirty();
}

void RectTransform::OnDisable() { parentKnown_ = false; }

void RectTransform::OnTransformParentChanged() {
    parentKnown_ = false;
    MarkDirty();
}

RectTransform* RectTransform::ParentRect() {
    if (!parentKnown_) {
        Transform* p = transform()->parent();
        // A missing parent rectangle is cached too, so whatever changes the answer must clear
        // parentKnown_, as For does for the children when it adds one.
        parentRect_ = p ? p->gameObject()->GetComponent<RectTransform>() : nullptr;
        parentKnown_ = true;
    }
    return parentRect_.get();
}

void RectTransform::MarkDirty() {
    // A dirty rectangle's children are dirty already: only a clean one can
    // have clean children.
    if (dirty_) return;
    dirty_ = true;
    for (Transform* child : transform()->children())
        if (auto* c = child->gameObject()->GetComponent<RectTransform>()) c->MarkDirty();
}

// Must run before anchoredPosition_ is read or replaced, or a direct move would be lost. With (10,
// 20) written and the Transform now at (15, 20), the anchored position gains (5, 0). Nothing
// becomes dirty, because the Transform already holds the result and the rectangle is relative to
// the pivot.
void RectTransform::AdoptTransformMove() {
    if (!wrote_) return;
    const Vec3 local = transform()->localPosition();
    if (local.x == written_.x && local.y == written_.y) return;
    anchoredPosition_ += Vec2{local.x - written_.x, local.y - written_.y};
    written_ = {local.x, local.y};
}

void RectTransform::Resolve() {
    RectTransform* p = ParentRect();
    if (p) {
        p->Resolve();
        // The parent's grid may change this rectangle's anchors, size and position, so it has to
        // run before they are used below.
        if (p->layout_) p->layout_->LayOutIfNeeded();
    }
    ResolveUnder(p);
}

void RectTransform::ResolveUnder(RectTransform* p) {
    AdoptTransformMove();
    if (Canvas* c = canvas_.get(); c && c->isRootCanvas()) {
        // Called even when the rectangle is clean, so that the current screen is taken into
        // account before the dirty check. A root uses neither anchors nor a parent, and its
        // position is not written here.
        c->PlaceRoot(*this);
        if (!dirty_) return;
        rect_ = {-pivot_.x * sizeDelta_.x, -pivot_.y * sizeDelta_.y, sizeDelta_.x, sizeDelta_.y};
        dirty_ = false;
        return;
    }
    if (!dirty_) return;
    // Without a parent the anchors span nothing: the size is sizeDelta_ and the local position is
    // the anchored position.
    const Rect pr = p ? p->rect_ : Rect{};
    const Vec2 pmin = pr.min();
    const Vec2 psize = pr.size();
    const Vec2 aMin{pmin.x + anchorMin_.x * psize.x, pmin.y + anchorMin_.y * psize.y};
    const Vec2 aMax{pmin.x + anchorMax_.x * psize.x, pmin.y + anchorMax_.y * psize.y};
    // In a parent 400 wide with x from -200 to 200, anchors 0 and 1 and a size delta of -40 give a
    // width of 360. With a centred pivot and no offset, local x is 0 and the rectangle starts at
    // -180.
    const Vec2 size = aMax - aMin + sizeDelta_;
    const Vec2 local{aMin.x + (aMax.x - aMin.x) * pivot_.x + anchoredPosition_.x,
                     aMin.y + (aMax.y - aMin.y) * pivot_.y + anchoredPosition_.y};
    rect_ = {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
    const Vec3 now = transform()->localPosition();
    if (now.x != local.x || now.y != local.y) transform()->SetLocalPosition({local.x, local.y, now.z});
    written_ = local;
    wrote_ = true;
    dirty_ = false;
}

Vec2 RectTransform::anchoredPosition() {
    AdoptTransformMove();
    return anchoredPosition_;
}

void RectTransform::SetAnchorMin(Vec2 v) {
    if (v == anchorMin_) return;
    anchorMin_ = v;
    MarkDirty();
}

void RectTransform::SetAnchorMax(Vec2 v) {
    if (v == anchorMax_) return;
    anchorMax_ = v;
    MarkDirty();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    SetAnchorMin(min);
    SetAnchorMax(max);
}

void RectTransform::SetAnchoredPosition(Vec2 v) {
    AdoptTransformMove();
    if (v == anchoredPosition_) return;
    anchoredPosition_ = v;
    MarkDirty();
}

void RectTransform::SetSizeDelta(Vec2 v) {
    if (v == sizeDelta_) return;
    sizeDelta_ = v;
    MarkDirty();
}

void RectTransform::SetPivot(Vec2 v) {
    if (v == pivot_) return;
    pivot_ = v;
    MarkDirty();
}

Vec2 RectTransform::offsetMin() {
    const Vec2 a = anchoredPosition();
    return {a.x - sizeDelta_.x * pivot_.x, a.y - sizeDelta_.y * pivot_.y};
}

Vec2 RectTransform::offsetMax() {
    const Vec2 a = anchoredPosition();
    return {a.x + sizeDelta_.x * (1.0f - pivot_.x), a.y + sizeDelta_.y * (1.0f - pivot_.y)};
}

void RectTransform::SetOffsetMin(Vec2 v) {
    // Moves one corner and keeps the opposite one. With size 100, pivot 0.5 and position 0, moving
    // the low edge from -50 to -30 gives size 80 and position 10, so the high edge stays at 50.
    const Vec2 offset = v - offsetMin();
    SetSizeDelta(sizeDelta_ - offset);
    SetAnchoredPosition(anchoredPosition_ + Vec2{offset.x * (1.0f - pivot_.x), offset.y * (1.0f - pivot_.y)});
}

void RectTransform::SetOffsetMax(Vec2 v) {
    const Vec2 offset = v - offsetMax();
    SetSizeDelta(sizeDelta_ + offset);
    // The pivot takes its share of the growth so that the low edge stays put: with pivot 0.5, 30
    // more units of size move the position by 15.
    SetAnchoredPosition(anchoredPosition_ + Vec2{offset.x * pivot_.x, offset.y * pivot_.y});
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    SetOffsetMin(min);
    SetOffsetMax(max);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    RectTransform* p = ParentRect();
    if (p) p->Resolve();
    const Vec2 psize = p ? p->rect_.size() : Vec2{};
    Vec2 d = sizeDelta_;
    // The anchors' span already supplies part of the size: for 300 in a parent of 400 with anchors
    // 0 and 1, the delta is -100.
    if (axis == Axis::Horizontal) d.x = size - psize.x * (anchorMax_.x - anchorMin_.x);
    else d.y = size - psize.y * (anchorMax_.y - anchorMin_.y);
    SetSizeDelta(d);
}

RectTransform::Rect RectTransform::rect() {
    Resolve();
    return rect_;
}

void RectTransform::GetWorldCorners(Vec3 corners[4]) {
    // Has to come before the TransformPoint calls, because resolving may move the Transform.
    const Rect r = rect();
    const Transform* t = transform();
    corners[0] = t->TransformPoint({r.x, r.y, 0.0f});
    corners[1] = t->TransformPoint({r.x, r.y + r.height, 0.0f});
    corners[2] = t->TransformPoint({r.x + r.width, r.y + r.height, 0.0f});
    corners[3] = t->TransformPoint({r.x + r.width, r.y, 0.0f});
}

bool RectTransform::ContainsWorldPoint(Vec3 world) {
    const Rect r = rect();
    const Vec3 local = transform()->InverseTransformPoint(world);
    return r.Contains(local.xy());
}

} // namespace vellora::engine
