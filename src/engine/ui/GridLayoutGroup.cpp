/*
 * Turns the grid settings and the rectangle's size into anchors, sizes and positions for the child
 * rectangles. The component registers itself in layout_ of its RectTransform, through which
 * Resolve and the canvas walk reach LayOutIfNeeded. A snapshot of settings, size and child list
 * lets a call with nothing changed return before it touches a child.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace vellora::engine {

void GridLayoutGroup::Awake() { RectTransform::For(gameObject())->layout_ = this; }

void GridLayoutGroup::OnEnable() {
    valid_ = false;
    RectTransform::For(gameObject())->layout_ = this;
}

void GridLayoutGroup::OnDestroy() {
    // Uses GetComponent, not For, so that destruction adds no rectangle, and leaves a grid that
    // has since taken the slot in place.
    if (auto* rt = gameObject()->GetComponent<RectTransform>(); rt && rt->layout_.get() == this) rt->layout_ = nullptr;
}

void GridLayoutGroup::LayOutIfNeeded() {
    if (!isActiveAndEnabled()) return;
    RectTransform* self = RectTransform::For(gameObject());
    // Read as it stands: the caller must have resolved this rectangle first.
    const RectTransform::Rect r = self->rect_;
    scratch_.clear();
    for (Transform* child : transform()->children()) {
        GameObject* go = child->gameObject();
        if (!go->activeSelf() || !go->IsAlive()) continue;
        if (auto* c = go->GetComponent<RectTransform>()) scratch_.push_back(c);
    }
    const Signature sig{padding, cellSize, spacing, r.size(), constraint, constraintCount, childAlignment};
    if (valid_ && sig == last_ && scratch_ == laidOut_) return;
    valid_ = true;
    last_ = sig;
    laidOut_ = scratch_;

    const int n = static_cast<int>(scratch_.size());
    const float cw = std::max(0.0f, cellSize.x), ch = std::max(0.0f, cellSize.y);
    const float sx = spacing.x, sy = spacing.y;
    int cols = 1;
    if (constraint == Constraint::FixedColumnCount) {
        cols = std::max(1, constraintCount);
    } else if (constraint == Constraint::FixedRowCount) {
        const int rowsWanted = std::max(1, constraintCount);
        // Rounded up: 7 children in 3 rows need (7 + 2) / 3 = 3 columns.
        cols = std::max(1, (n + rowsWanted - 1) / rowsWanted);
    } else {
        const float inner = r.width - static_cast<float>(padding.left + padding.right);
        // One spacing is added because n cells have n - 1 gaps: width 320, cells 100, spacing 10
        // give 330 / 110 = 3. The 0.001 keeps rounding errors from losing a column.
        cols = cw + sx > 0.0f ? static_cast<int>(std::floor((inner + sx + 0.001f) / (cw + sx))) : 1;
        cols = std::clamp(cols, 1, std::max(1, n));
    }
    const int rowsUsed = n > 0 ? (n + cols - 1) / cols : 0;
    columns_ = cols;
    rows_ = rowsUsed;
    const int colsUsed = std::min(cols, std::max(n, 1));

    // Where the block sits: the surplus goes before it by the alignment.
    const int a = static_cast<int>(childAlignment);
    // Relies on TextAnchor running in rows of three from the top left: 5 gives ax 1, ay 0.5.
    const float ax = (a % 3) * 0.5f, ay = (a / 3) * 0.5f;
    const float blockW = colsUsed * cw + std::max(0, colsUsed - 1) * sx + padding.left + padding.right;
    const float blockH = rowsUsed * ch + std::max(0, rowsUsed - 1) * sy + padding.top + padding.bottom;
    const float startX = padding.left + (r.width - blockW) * ax;
    const float startY = padding.top + (r.height - blockH) * ay;

    for (int i = 0; i < n; ++i) {
        RectTransform* c = scratch_[static_cast<size_t>(i)];
        const int col = i % cols, row = i / cols;
        const float left = startX + col * (cw + sx);
        const float top = startY + row * (ch + sy);
        const Vec2 pivot = c->pivot();
        c->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
        c->SetSizeDelta({cw, ch});
        // Offsets run from the parent's top left with y up, hence the minus. A 100 x 100 cell at
        // left 0, top 0 with a centred pivot lands at (50, -50).
        c->SetAnchoredPosition({left + pivot.x * cw, -(top + (1.0f - pivot.y) * ch)});
    }
}

} // namespace vellora::engine
