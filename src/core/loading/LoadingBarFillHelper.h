#pragma once
#include "engine/scene/Component.h"
#include "engine/time/Routine.h"

namespace vellora {

// A progress bar on a UI rectangle: the fill is the rectangle's upper anchor
// on the bar's axis (x, or y when vertical), from 0 to 1, with the offsets
// at zero. One fill animation at a time.
//
//   bar->FillBarAnimated(0.5f, 1.0f, true); // from empty to half over 1 s
class LoadingBarFillHelper : public engine::Component {
public:
    // Fills upwards instead of to the right.
    bool vertical = false;

    // A fill outside 0..1 is clamped; one that is not a number is empty.
    static float ClampFill(float fillAmount);
    // From start towards fill along u² (3 − 2u) at u = t / duration.
    static float Ease(float start, float fill, float u);

    // Sets the fill now, stopping a running animation.
    void FillBarInstant(float fillAmount);
    // Runs the fill from 0 (startingAtZero) or from where it stands to the
    // new fill over `duration` seconds, ending exactly on it. A bar that is
    // not shown fills at once.
    void FillBarAnimated(float fillAmount, float duration, bool startingAtZero);

    // The fill shown now.
    float fill();
    bool animating() const { return IsRunning(animation_); }

private:
    engine::Routine Animate(float start, float fill, float other, float duration);
    // The fill on the bar's axis, `other` on the other one.
    void Place(float value, float other);
    float Other();

    engine::RoutineHandle animation_;
};

} // namespace vellora
