/*
 * Shows how far a monument is built by switching its stacked looks on up to a level and fading the
 * rest.
 */
#include "progression/MonumentCanvasUI.h"

#include <algorithm>

#include "ui/layout/ObjectSwitcherHelper.h"

namespace vellora {

void MonumentCanvasUI::SetVisualLevel(int level, float transparency) {
    // The inner max keeps the upper bound at 0 for an empty list, since clamp needs low <= high.
    const int last = std::clamp(level, 0, std::max(0, static_cast<int>(visualLevels.size()) - 1));
    for (int i = 0; i < static_cast<int>(visualLevels.size()); ++i)
        if (ObjectSwitcherHelper* look = visualLevels[i].get())
            look->SetActiveAndDeactivateWithTransparency(i <= last, i <= last ? 0.0f : transparency);
}

} // namespace vellora
