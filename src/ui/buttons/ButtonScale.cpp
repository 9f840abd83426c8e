/*
 * Animates the button's scale between rest and pressed. Enabling picks the depth, the target and
 * the rest scale, which the pointer handlers then use. In the dynamic flow a press starts a
 * routine and the release only raises upTrigger, which that routine waits for before growing back.
 */
#include "ui/buttons/ButtonScale.h"

#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace vellora {

void ButtonScale::OnEnable() {
    switch (travelDistance) {
    case TravelDistance::Mid: clickScale = kMid; break;
    case TravelDistance::Low: clickScale = kLow; break;
    case TravelDistance::High: clickScale = kHigh; break;
    case TravelDistance::ExtraHigh: clickScale = kExtraHigh; break;
    default: break; // an unknown preset keeps the current depth
    }
    scaleTarget = optionalScaleTarget ? optionalScaleTarget.get() : gameObject();
    defaultScale = xInverted ? engine::Vec3{-1.0f, 1.0f, 1.0f} : engine::Vec3::one();
    ScaleTo(defaultScale);
    engine::Button::OnEnable();
}

void ButtonScale::OnPointerDown(const engine::PointerEventData& e) {
    engine::Button::OnPointerDown(e);
    if (animationFlow == AnimationFlow::Static) {
        ScaleTo(defaultScale * clickScale);
        return;
    }
    // Two routines running at once would both write the scale and share upTrigger, so the earlier
    // press is stopped first.
    StopCoroutine(animationRoutine);
    animationRoutine = StartCoroutine(PressAnimation());
}

void ButtonScale::OnPointerUp(const engine::PointerEventData& e) {
    engine::Button::OnPointerUp(e);
    if (animationFlow == AnimationFlow::Static) ScaleTo(defaultScale);
    else upTrigger = true;
}

// Runs on both gain and loss of focus. A routine waiting for a release that never comes would keep
// the button sunk, so it is dropped and the rest scale restored.
void ButtonScale::OnApplicationFocus(bool) {
    StopCoroutine(animationRoutine);
    animationRoutine = {};
    ScaleTo(defaultScale);
    upTrigger = false;
}

engine::Routine ButtonScale::PressAnimation() {
    const engine::Vec3 pressed = defaultScale * clickScale;
    float timer = 0.0f;
    upTrigger = false;
    ScaleTo(defaultScale);
    while (timer < animationTime) {
        // With depth 0.93 and 0.045 s of 0.09 s passed, the factor is 0.5 and the scale 0.965 of
        // rest.
        ScaleTo(engine::Vec3::Lerp(defaultScale, pressed, timer / animationTime));
        co_await engine::NextFrame{};
        timer += engine::Time::deltaTime();
    }
    // The loop ends before its factor reaches 1, so the exact end scale is set here.
    ScaleTo(pressed);
    while (!upTrigger) co_await engine::NextFrame{};
    timer = 0.0f;
    while (timer < animationTime) {
        ScaleTo(engine::Vec3::Lerp(pressed, defaultScale, timer / animationTime));
        co_await engine::NextFrame{};
        timer += engine::Time::deltaTime();
    }
    ScaleTo(defaultScale);
}

void ButtonScale::ScaleTo(engine::Vec3 scale) {
    if (scaleTarget) scaleTarget->transform()->SetLocalScale(scale);
}

} // namespace vellora
