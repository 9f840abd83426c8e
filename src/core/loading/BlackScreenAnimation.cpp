/*
 * Fades an image in, runs the given actions while it is at its full colour, holds for a pause and
 * fades it out again. The image's enabled state doubles as the running flag, set first and cleared
 * last in Fade.
 */
#include "core/loading/BlackScreenAnimation.h"

#include <utility>

#include "core/media/AudioManager.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"

namespace vellora {
namespace {
engine::Color Lerp(engine::Color a, engine::Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
} // namespace

void BlackScreenAnimation::Awake() {
    if (!ClaimInstance()) return;
    if (!target) target = gameObject()->GetComponent<engine::Image>();
}

bool BlackScreenAnimation::running() const { return target && target->enabled(); }

void BlackScreenAnimation::SetImage(bool on) {
    if (target) target->SetEnabled(on);
}

void BlackScreenAnimation::RunAnimation(std::vector<engine::Action<>> actions) {
    // A new run replaces the last one started here; if that one had not reached its actions yet,
    // they are dropped.
    StopCoroutine(animationRoutine_);
    animationRoutine_ = StartCoroutine(Fade(std::move(actions)));
}

void BlackScreenAnimation::RunAnimationOptional() {
    if (running()) return;
    StartCoroutine(Fade({}));
}

engine::Routine BlackScreenAnimation::Fade(std::vector<engine::Action<>> actions) {
    SetImage(true);
    float t = 0.0f;
    while (t < animationTime) {
        if (target) target->color = Lerp(transparent, full, t / animationTime);
        co_await engine::NextFrame{};
        t += engine::Time::deltaTime();
    }
    // The last step can overshoot animationTime, so the colour is set to exactly full before the
    // actions run. A time of 0 skips the loop and its division.
    if (target) target->color = full;

    for (auto& action : actions)
        if (action) action();

    co_await engine::WaitSeconds{pauseTime};
    AudioManager::Play(AudioManager::Type::ScreenTransition);

    t = 0.0f;
    while (t < animationTime) {
        if (target) target->color = Lerp(full, transparent, t / animationTime);
        co_await engine::NextFrame{};
        t += engine::Time::deltaTime();
    }
    SetImage(false);
}

} // namespace vellora
