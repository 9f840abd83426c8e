/*
 * Plays the box drop by moving anchors from a coroutine. Update polls the animator's trigger and
 * starts Drop, which moves star and box frame by frame, while OnEnable restores the starting pose
 * and clears the handle that would block a new drop.
 */
#include "progression/quests/StarUpAnimationUI.h"

#include "engine/Mathf.h"
#include "engine/scene/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"

namespace vellora {

namespace {
constexpr engine::Animator::ParameterName kShowBox{"ShowBox"};
}

void StarUpAnimationUI::SetVertical(engine::RectTransform* rt, engine::Vec2 range) {
    if (!rt) return;
    rt->SetAnchors({rt->anchorMin().x, range.x}, {rt->anchorMax().x, range.y});
    rt->SetOffsets({0, 0}, {0, 0});
}

void StarUpAnimationUI::OnEnable() {
    drop_ = {};
    if (animator) animator->ResetTrigger(kShowBox);
    SetVertical(star.get(), kStarAlone);
    if (box) {
        SetVertical(box.get(), kBoxRest);
        box->gameObject()->SetActive(false);
    }
}

void StarUpAnimationUI::Update() {
    // The trigger is consumed before drop_ is tested, so one that arrives during a fall is
    // discarded and not played afterwards.
    if (animator && animator->ConsumeTrigger(kShowBox) && !drop_) drop_ = StartCoroutine(Drop());
}

engine::Routine StarUpAnimationUI::Drop() {
    if (box) box->gameObject()->SetActive(true);
    for (float t = 0.0f; t < kDropTime; t += engine::Time::deltaTime()) {
        const float k = t / kDropTime;
        // The fall speeds up with the square of time: at k = 0.5 the rise left is 0.7 * 0.75 =
        // 0.525.
        const float fall = kBoxStartRise * (1.0f - k * k);
        SetVertical(box.get(), {kBoxRest.x + fall, kBoxRest.y + fall});
        SetVertical(star.get(), engine::Vec2::Lerp(kStarAlone, kStarRaised, k));
        co_await engine::NextFrame{};
    }
    // The loop ends before k reaches 1, so the exact end positions are set here.
    SetVertical(box.get(), kBoxRest);
    SetVertical(star.get(), kStarRaised);
    drop_ = {};
}

} // namespace vellora
