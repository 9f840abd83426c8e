/*
 * Turns a fill value into the upper anchor of the bar's rectangle, at once or eased over several
 * frames. Both public fill methods clamp their input first and write through Place, and animation_
 * holds the one run that may be moving the bar.
 */
#include "core/loading/LoadingBarFillHelper.h"

#include <cmath>

#include "engine/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"

namespace vellora {

float LoadingBarFillHelper::ClampFill(float fillAmount) {
    // The clamp alone would let NaN through to the anchors and widths.
    return std::isnan(fillAmount) ? 0.0f : engine::Mathf::Clamp01(fillAmount);
}

// Starts and ends with zero speed: from 0.2 to 0.6, u = 0.25 gives 0.2 + 0.4 × 0.15625 = 0.2625,
// and u = 0.5 gives 0.4.
float LoadingBarFillHelper::Ease(float start, float fill, float u) {
    return start + (fill - start) * u * u * (3.0f - 2.0f * u);
}

float LoadingBarFillHelper::fill() {
    const engine::Vec2 max = engine::RectTransform::For(gameObject())->anchorMax();
    return vertical ? max.y : max.x;
}

float LoadingBarFillHelper::Other() {
    const engine::Vec2 max = engine::RectTransform::For(gameObject())->anchorMax();
    return vertical ? max.x : max.y;
}

void LoadingBarFillHelper::Place(float value, float other) {
    engine::RectTransform* rt = engine::RectTransform::For(gameObject());
    rt->SetAnchorMax(vertical ? engine::Vec2{other, value} : engine::Vec2{value, other});
    rt->SetOffsets({0.0f, 0.0f}, {0.0f, 0.0f});
}

void LoadingBarFillHelper::FillBarInstant(float fillAmount) {
    const float value = ClampFill(fillAmount);
    if (gameObject()->activeInHierarchy()) StopCoroutine(animation_);
    animation_ = {};
    Place(value, Other());
}

void LoadingBarFillHelper::FillBarAnimated(float fillAmount, float duration, bool startingAtZero) {
    const float value = ClampFill(fillAmount);
    if (!gameObject()->activeInHierarchy()) {
        FillBarInstant(value);
        return;
    }
    // Without startingAtZero the new run takes over at the fill an interrupted one had reached, so
    // the bar does not jump.
    const float start = startingAtZero ? 0.0f : fill();
    const float other = Other();
    StopCoroutine(animation_);
    animation_ = StartCoroutine(Animate(start, value, other, duration));
}

engine::Routine LoadingBarFillHelper::Animate(float start, float fill, float other, float duration) {
    float t = 0.0f;
    // A duration of zero or less skips the loop, so the division by it is not reached.
    while (t < duration) {
        Place(Ease(start, fill, t / duration), other);
        co_await engine::NextFrame{};
        t += engine::Time::deltaTime();
    }
    Place(fill, other);
}

} // namespace vellora
