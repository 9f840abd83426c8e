/*
 * Ties the laid-out text to its rectangle on a canvas and finds the link under a screen or world
 * point.
 */
#include "engine/text/Text.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace vellora::engine {

const std::shared_ptr<const TextLayout::Result>& Text::Layout() {
    const RectTransform::Rect r = rectTransform()->rect();
    return LayoutIn(r.width, r.height, color);
}

const std::string* Text::LinkAt(Vec3 world) {
    RectTransform* rt = rectTransform();
    const RectTransform::Rect r = rt->rect();
    const Vec3 local = transform()->InverseTransformPoint(world);
    // LinkAtBoxPoint searches the box laid out last, so bring that up to date first.
    Layout();
    // Flips y to count down from the top edge: r.y -50, height 100 and local.y 40 give 10.
    return LinkAtBoxPoint(local.x - r.x, r.y + r.height - local.y);
}

const std::string* Text::LinkAtScreenPoint(Vec2 screen) {
    const Canvas* c = canvas();
    return c ? LinkAt(c->ScreenToWorld(screen)) : nullptr;
}

} // namespace vellora::engine
