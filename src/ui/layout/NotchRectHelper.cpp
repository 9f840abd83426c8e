/*
 * Rewrites the anchors of its own rectangle from the stored plain-screen values, once at start
 * with the detected display type and again whenever SetDisplayType is called. The adjust types
 * become signs that multiply the offset. Since each call begins from the basic fields and not from
 * the current anchors, repeated calls don't add up.
 */
#include "ui/layout/NotchRectHelper.h"

#include <cmath>

#include "engine/ui/RectTransform.h"
#include "engine/Vec2.h"
#include "ui/layout/NotchHelper.h"

namespace vellora {
namespace {
// Unknown values keep the previous sign.
int SignOf(NotchRectHelper::AdjustType type, int previous) {
    switch (type) {
    // A sign of 0 cancels the offset, so that edge keeps its basic anchor.
    case NotchRectHelper::AdjustType::None: return 0;
    case NotchRectHelper::AdjustType::MoveUp: return 1;
    case NotchRectHelper::AdjustType::Movedown: return -1;
    }
    return previous;
}
} // namespace

void NotchRectHelper::Start() { SetDisplayType(NotchHelper::GetDisplayType(), false); }

void NotchRectHelper::SetDisplayType(DisplayType displayType, bool editor) {
    adj_max = SignOf(adjustTypeTop, adj_max);
    adj_min = SignOf(adjustTypeBottom, adj_min);
    // Direction comes from the signs alone; a negative factor would otherwise reverse it.
    deltaYFactor = std::fabs(deltaYFactor);
    engine::RectTransform* rt = engine::RectTransform::For(gameObject());
    switch (displayType) {
    case DisplayType::curved:
    case DisplayType::notch: {
        float delta = displayType == DisplayType::curved ? NotchHelper::curvedDeltaY() : NotchHelper::notchDeltaY();
        if (editor) delta = testDeltaY;
        // With a delta of 0.05, a factor of 1 and Movedown on top, a yMax_basic of 1 becomes 0.95.
        rt->SetAnchors({xMin_basic, yMin_basic + delta * deltaYFactor * static_cast<float>(adj_min)},
                       {xMax_basic, yMax_basic + delta * deltaYFactor * static_cast<float>(adj_max)});
        break;
    }
    case DisplayType::basic: rt->SetAnchors({xMin_basic, yMin_basic}, {xMax_basic, yMax_basic}); break;
    // The anchors stay as they are, though the signs and the factor above have been updated.
    case DisplayType::none: break;
    }
}

} // namespace vellora
