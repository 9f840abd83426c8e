/*
 * Keeps a view centre inside a rectangle, one axis at a time, with edges read from the object's
 * current position at each call.
 */
#include "engine/render/ScrollPlane.h"

#include "engine/scene/Transform.h"

namespace vellora::engine {
namespace {

// With edges -16 and 16 and half 5 the centre may run from -11 to 11, so 20 becomes 11. With half
// 20 the range is inverted (4 to -4), and the middle, 0, is returned.
float Limit(float at, float half, float low, float high) {
    const float from = low + half, to = high - half;
    if (from > to) return (low + high) * 0.5f;
    return at < from ? from : (at > to ? to : at);
}

} // namespace

void ScrollPlane::SetEdges(float l, float r, float b, float t) {
    left = l;
    right = r;
    bottom = b;
    top = t;
}

float ScrollPlane::Left() const { return transform()->position().x + left; }
float ScrollPlane::Right() const { return transform()->position().x + right; }
float ScrollPlane::Bottom() const { return transform()->position().y + bottom; }
float ScrollPlane::Top() const { return transform()->position().y + top; }

Vec2 ScrollPlane::Constrain(Vec2 centre, Vec2 halfExtent) const {
    Vec2 out = centre;
    if (limitX) out.x = Limit(centre.x, halfExtent.x, Left(), Right());
    if (limitY) out.y = Limit(centre.y, halfExtent.y, Bottom(), Top());
    return out;
}

} // namespace vellora::engine
