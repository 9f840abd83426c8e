#pragma once
#include "presentation/DaylightHelperBase.h"

namespace vellora {

// A local light (a lamp's glow) whose intensity follows the light level.
class DaylightLightHelper : public DaylightHelperBase {
public:
    void SetIntensity(float newIntensity) override;
};

} // namespace vellora
