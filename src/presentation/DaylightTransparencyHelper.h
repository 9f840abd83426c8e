#pragma once
#include "presentation/DaylightHelperBase.h"

namespace vellora {

// A sprite (a window's glow) whose opacity follows the light level.
class DaylightTransparencyHelper : public DaylightHelperBase {
public:
    void SetIntensity(float newIntensity) override;
};

} // namespace vellora
