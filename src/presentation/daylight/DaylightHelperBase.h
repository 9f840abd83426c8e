#pragma once
#include "engine/scene/Component.h"
#include "engine/time/Routine.h"
#include "presentation/daylight/DaylightManager.h"

namespace vellora {

// The base of the scene parts that follow the light level: lamps that switch
// on, the global light, local lights and glows that fade. By day and night
// the level is applied once per phase change; during dawn and dusk it is
// applied every `durationSteps` seconds while the object is shown, so the
// light follows the eased curve in steps.
class DaylightHelperBase : public engine::Component {
public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    // Follow 1 - level (glows that light up at night).
    bool inverse = false;
    bool listenToDaylightEvents = true;
    float durationSteps = 0.5f; // seconds
    DaylightManager::DaylightMode currentDayLight = DaylightManager::DaylightMode::None;
    bool init = false;

    void UpdateLightState();
    // x from 0 to 1 (clamped), mapped onto minValue..maxValue.
    virtual void SetIntensity(float newIntensity) = 0;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    // The level (or its inverse) applied now.
    void ApplyLevel();
    void StopSteps();
    float ValueOf(float x) const;

private:
    void UpdateLightFromEvent();
    engine::Routine Steps();

    engine::RoutineHandle steps_;
};

} // namespace vellora
