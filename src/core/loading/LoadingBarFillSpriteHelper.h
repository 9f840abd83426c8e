#pragma once
#include "engine/scene/Component.h"
#include "engine/time/Routine.h"

namespace vellora {

namespace engine {
class SpriteRenderer;
}

// A progress bar on a sliced sprite, its filler: the fill sets the filler's
// width to minWidth + fill × (maxWidth − minWidth); its height stays. One
// fill animation at a time.
class LoadingBarFillSpriteHelper : public engine::Component {
public:
    // The filler's width at fill 0 and at fill 1, in local units.
    float minWidth = 0.0f;
    float maxWidth = 1.0f;

    // Sets the width now, stopping a running animation.
    void FillBarInstant(float fillAmount);
    // Runs the width from 0 (startingAtZero) or from where it stands to the
    // fill's width over `duration` seconds, ending exactly on it. A bar that
    // is not shown fills at once; one hidden on the way ends on the fill.
    void FillBarAnimated(float fillAmount, float duration, bool startingAtZero);

    float width() const;
    bool animating() const { return IsRunning(animation_); }

protected:
    void OnDisable() override;

private:
    engine::SpriteRenderer* filler() const;
    float WidthOf(float fill) const { return minWidth + fill * (maxWidth - minWidth); }
    void SetWidth(float width);
    engine::Routine Animate(float start, float target, float duration);

    engine::RoutineHandle animation_;
    float targetWidth_ = 0.0f;
};

} // namespace vellora
