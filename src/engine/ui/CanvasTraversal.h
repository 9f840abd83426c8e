#pragma once
#include "engine/ui/Canvas.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace vellora::engine {

// Walks a root canvas's active subtree in drawing order (parents before
// children, siblings in order), working out each rectangle under its
// parent's just before visiting it, so one pass both lays out and draws (or
// hit-tests). `enter(go, rect)` returns whether to go below the object;
// `leave(go, rect)` runs after its children. Objects without a
// RectTransform are not part of the UI and are skipped with their subtree.
class CanvasTraversal {
public:
    template <class Enter, class Leave>
    static void Visit(Canvas* canvas, Enter&& enter, Leave&& leave) {
        Walk(canvas->rectTransform(), nullptr, enter, leave);
    }
    // The rectangle as the walk just worked it out.
    static const RectTransform::Rect& ResolvedRect(const RectTransform* rt) { return rt->rect_; }

private:
    template <class Enter, class Leave>
    static void Walk(RectTransform* node, RectTransform* parent, Enter& enter, Leave& leave) {
        GameObject* go = node->gameObject();
        node->ResolveUnder(parent);
        if (node->layout_) node->layout_->LayOutIfNeeded();
        if (!enter(go, node)) return;
        for (Transform* child : go->transform()->children()) {
            GameObject* c = child->gameObject();
            if (!c->activeInHierarchy()) continue;
            if (RectTransform* r = c->GetComponent<RectTransform>()) Walk(r, node, enter, leave);
        }
        leave(go, node);
    }
};

} // namespace vellora::engine
