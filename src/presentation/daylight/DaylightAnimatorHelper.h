#pragma once
#include "presentation/daylight/DaylightHelperBase.h"

namespace vellora {

// A lamp or window that switches on through its animator's bool "on" once the
// light value passes onThreshold.
//
// Its template is built by content/world/LampPrefabs.cpp.
class DaylightAnimatorHelper : public DaylightHelperBase {
public:
    float onThreshold = 0.5f;
    bool isOn = false;

    void SetIntensity(float newIntensity) override;
    void SetOn(bool on);
};

} // namespace vellora
