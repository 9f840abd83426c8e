#pragma once
#include "presentation/daylight/DaylightHelperBase.h"

namespace vellora {

// A local light (a lamp's glow) whose intensity follows the light level.
//
// Its template is built by content/world/LampPrefabs.cpp.
class DaylightLightHelper : public DaylightHelperBase {
public:
    void SetIntensity(float newIntensity) override;
};

} // namespace vellora
