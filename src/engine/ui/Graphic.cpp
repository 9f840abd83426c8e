/*
 * Ties a drawn element to its rectangle, added on demand, and to its root canvas: the walk up
 * overwrites each match, so the outermost enabled one wins.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/Canvas.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace vellora::engine {

RectTransform* Graphic::rectTransform() { return RectTransform::For(gameObject()); }

Canvas* Graphic::canvas() const {
    Canvas* found = nullptr;
    for (const Transform* t = transform(); t; t = t->parent())
        if (Canvas* c = t->gameObject()->GetComponent<Canvas>(); c && c->isActiveAndEnabled()) found = c;
    return found;
}

} // namespace vellora::engine
