/*
 * Sorts the screen into a display type by its height-to-width ratio and device model, and derives
 * the anchor offsets from its height. Type and offsets are cached under separate flags, init and
 * deltasKnown, because the type can also be set from outside without measuring anything. Each
 * offset getter therefore computes on demand and doesn't need GetDisplayType to run first.
 */
#include "ui/layout/NotchHelper.h"

#include <algorithm>

#include "engine/platform/Platform.h"
#include "engine/Static.h"

namespace vellora {
namespace {
engine::Static<DisplayType> currentDisplayType = DisplayType::none;
engine::Static<bool> init = false;
engine::Static<bool> deltasKnown = false;
engine::Static<float> notchDelta = 0.0f;
engine::Static<float> curvedDelta = 0.0f;

bool Listed(const std::vector<std::string>& list, const std::string& model) {
    return std::find(list.begin(), list.end(), model) != list.end();
}
} // namespace

const std::vector<std::string> NotchHelper::noNotch = {""};
// Consulted only once the ratio test has passed; a listed model with a shorter screen still counts
// as basic.
const std::vector<std::string> NotchHelper::isCurved = {"samsung SM-G960x", "samsung SM-G965x", "samsung SM-G965F"};

DisplayType NotchHelper::GetDisplayType() {
    if (init) return currentDisplayType;
    const engine::Platform& platform = engine::Platform::Current();
    const int width = platform.screenWidth();
    const int height = platform.screenHeight();
    // Nothing to measure yet: no answer to keep.
    if (width <= 0 || height <= 0) return DisplayType::basic;
    const float ratio = static_cast<float>(height) / static_cast<float>(width);
    const std::string& model = platform.deviceModel();
    // A 1080 x 2160 screen has a ratio of 2.0 and goes on to the model lists; 1080 x 1920 has
    // about 1.78 and is basic.
    if (static_cast<double>(ratio) > 1.9 && !Listed(noNotch, model))
        currentDisplayType = Listed(isCurved, model) ? DisplayType::curved : DisplayType::notch;
    else currentDisplayType = DisplayType::basic;
    init = true;
    ComputeDeltas();
    return currentDisplayType;
}

// Overrides a detected type as well. The offsets are left alone, since they depend on the screen
// and not on the type.
void NotchHelper::SetDisplayType(DisplayType type) {
    currentDisplayType = type;
    init = true;
}

float NotchHelper::notchDeltaY() {
    ComputeDeltas();
    return notchDelta;
}

float NotchHelper::curvedDeltaY() {
    ComputeDeltas();
    return curvedDelta;
}

void NotchHelper::ComputeDeltas() {
    if (deltasKnown) return;
    const int height = engine::Platform::Current().screenHeight();
    if (height <= 0 || engine::Platform::Current().screenWidth() <= 0) {
        // deltasKnown stays false here, so the zeros are provisional and the next call measures
        // again.
        notchDelta = curvedDelta = 0.0f;
        return;
    }
    // A height of 2000 gives 0.05 for a notch and 0.025 for curved edges.
    notchDelta = 100.0f / static_cast<float>(height);
    curvedDelta = 100.0f / static_cast<float>(height) * 0.5f;
    deltasKnown = true;
}

void NotchHelper::Reset() {
    currentDisplayType = DisplayType::none;
    init = false;
    deltasKnown = false;
    notchDelta = curvedDelta = 0.0f;
}

} // namespace vellora
