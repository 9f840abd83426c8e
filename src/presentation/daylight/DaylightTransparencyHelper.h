#pragma once
#include "presentation/daylight/DaylightHelperBase.h"

namespace vellora {

// A sprite (a window's glow) whose opacity follows the light level.
//
// Its template is built by content/world/LampPrefabs.cpp.
class DaylightTransparencyHelper : public DaylightHelperBase {
public:
    void SetIntensity(float newIntensity) override;
};

} // namespace vellora
