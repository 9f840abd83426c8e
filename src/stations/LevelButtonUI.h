#pragma once
#include "engine/scene/Component.h"

namespace vellora {

// The level badge above a station. So far it keeps its three progress arcs,
// which the station handlers fill every frame while their timers run; the
// level, arrows, markers and tap come with the station views.
class LevelButtonUI : public engine::Component {
public:
    // Progress 0..1 of each arc (not a number counts as 0).
    void SetRadialFiller1(float val) { fill1 = Clamped(val); }
    void SetRadialFiller2(float val) { fill2 = Clamped(val); }
    void SetRadialFiller3(float val) { fill3 = Clamped(val); }

    // The arc's shader angle for a progress: 360 with none, 0 when full.
    static float ArcAngle(float fill) { return 360.0f - fill * 360.0f; }

    float fill1 = 0.0f;
    float fill2 = 0.0f;
    float fill3 = 0.0f;

private:
    static float Clamped(float val) { return val > 0.0f ? (val < 1.0f ? val : 1.0f) : 0.0f; }
};

} // namespace vellora
