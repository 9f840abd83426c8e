/*
 * Beats its own transform: Update turns one timer into a uniform scale, up and then back to 1.
 */
#include "ui/PulsateAnimation.h"

#include "engine/Mathf.h"
#include "engine/time/Time.h"
#include "engine/Vec3.h"

namespace vellora {

void PulsateAnimation::Start() {
    scaleTarget = transform();
    timer = 0.0f;
}

void PulsateAnimation::Update() {
    if (timer >= enlargeTime + shrinkTime) {
        timer = 0.0f;
        return;
    }
    // At timer 0.65 the shrink is (0.65 - 0.3) / 0.7 = 0.5 done, giving 1.075.
    const float factor = timer < enlargeTime
                             ? engine::Mathf::Lerp(1.0f, maxScaleFactor, timer / enlargeTime)
                             : engine::Mathf::Lerp(maxScaleFactor, 1.0f, (timer - enlargeTime) / shrinkTime);
    scaleTarget->SetLocalScale({factor, factor, factor});
    timer += engine::Time::deltaTime();
}

} // namespace vellora
