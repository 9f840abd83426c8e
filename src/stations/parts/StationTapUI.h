#pragma once
#include "production/StationType.h"

namespace vellora {

// The star gate of a station's tap: a station that needs more stars than the
// player has says how many in the info bar instead of opening its window.
class StationTapUI {
public:
    StationTapUI() = delete;

    // True, with the info bar's star message, while the current world's
    // station still needs stars.
    static bool StarsMissing(StationType type, int dockOrd);
};

} // namespace vellora
