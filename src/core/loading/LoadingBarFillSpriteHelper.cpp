/*
 * Shows progress as the width of a sprite, borrowing the clamp and the easing curve from
 * LoadingBarFillHelper. Widths, not fills, are animated, and targetWidth_ remembers where the
 * current run ends so that OnDisable can finish it early.
 */
#include "core/loading/LoadingBarFillSpriteHelper.h"

#include "core/loading/LoadingBarFillHelper.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace vellora {

engine::SpriteRenderer* LoadingBarFillSpriteHelper::filler() const {
    return gameObject()->GetComponent<engine::SpriteRenderer>();
}

float LoadingBarFillSpriteHelper::width() const {
    const engine::SpriteRenderer* r = filler();
    return r ? r->DrawSize().x : 0.0f;
}

void LoadingBarFillSpriteHelper::SetWidth(float width) {
    engine::SpriteRenderer* r = filler();
    if (!r) return;
    // The size is written as a pair, so the height is read back to keep it.
    r->size = {width, r->DrawSize().y};
}

void LoadingBarFillSpriteHelper::FillBarInstant(float fillAmount) {
    const float fill = LoadingBarFillHelper::ClampFill(fillAmount);
    StopCoroutine(animation_);
    animation_ = {};
    // With minWidth 1 and maxWidth 5, a fill of 0.5 gives 1 + 0.5 × 4 = 3.
    SetWidth(WidthOf(fill));
}

void LoadingBarFillSpriteHelper::FillBarAnimated(float fillAmount, float duration, bool startingAtZero) {
    const float fill = LoadingBarFillHelper::ClampFill(fillAmount);
    const float start = startingAtZero ? 0.0f : width();
    StopCoroutine(animation_);
    animation_ = {};
    if (!gameObject()->activeInHierarchy()) {
        FillBarInstant(fill);
        return;
    }
    // Stored before the coroutine starts, because OnDisable has no other way to learn the final
    // width.
    targetWidth_ = WidthOf(fill);
    animation_ = StartCoroutine(Animate(start, targetWidth_, duration));
}

void LoadingBarFillSpriteHelper::OnDisable() {
    // Hiding ends the animation; the bar is shown again at its fill.
    if (!IsRunning(animation_)) return;
    // The run is stopped before the final width is set, so it cannot write an intermediate width
    // afterwards.
    StopCoroutine(animation_);
    animation_ = {};
    SetWidth(targetWidth_);
}

engine::Routine LoadingBarFillSpriteHelper::Animate(float start, float target, float duration) {
    float t = 0.0f;
    while (t < duration) {
        SetWidth(LoadingBarFillHelper::Ease(start, target, t / duration));
        co_await engine::NextFrame{};
        t += engine::Time::deltaTime();
    }
    SetWidth(target);
}

} // namespace vellora
