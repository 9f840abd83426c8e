#pragma once
#include <string>
#include <vector>

#include "ui/layout/DisplayType.h"

namespace vellora {

// Whether the screen has a notch or curved edges, detected once per process
// from the screen's aspect and the device model, and how far to move HUD
// elements for it (fractions of the screen height, for anchors).
//
//   if (NotchHelper::GetDisplayType() == DisplayType::notch)
//       rt->SetAnchorMax({1, 1 - NotchHelper::notchDeltaY()});
class NotchHelper {
public:
    NotchHelper() = delete;

    // Models that never count as notched: one entry, the empty text (a
    // device that reports no model).
    static const std::vector<std::string> noNotch;
    // Models with curved screen edges.
    static const std::vector<std::string> isCurved;

    // Detects on the first call, then keeps the answer. A screen without a
    // size (a minimised window) answers basic and is asked again next time.
    static DisplayType GetDisplayType();
    // Stores the answer and marks detection done.
    static void SetDisplayType(DisplayType type);

    // 100 / screen height, and half of it for curved screens; 0 while the
    // screen has no size.
    static float notchDeltaY();
    static float curvedDeltaY();

    // Forgets the detection (tests; StaticReset does it between them).
    static void Reset();

private:
    static void ComputeDeltas();
};

} // namespace vellora
