#pragma once
#include "presentation/daylight/DaylightHelperBase.h"
#include "presentation/camera/ViewManager.h"

namespace vellora {

// The world's global light: dims the whole island at night. With
// ignoreDuringBattle the battle is always seen in full light.
class DaylightGlobalLightHelper : public DaylightHelperBase {
public:
    bool ignoreDuringBattle = true;

    void SetIntensity(float newIntensity) override;
    void UpdateBasedOnViewMode(ViewManager::ViewMode viewMode);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace vellora
