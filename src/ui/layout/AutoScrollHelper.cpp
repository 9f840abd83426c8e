/*
 * Turns a request to show one child of a scroll view into a target local position for the content
 * and moves the content there frame by frame. The two public methods do the same kind of sum on
 * different axes, clamp the result and derive a duration from the distance. StartScroll then swaps
 * the running coroutine for a new one, so a single handle is shared by both axes and by every
 * scroll view.
 */
#include "ui/layout/AutoScrollHelper.h"

#include <cmath>

#include "core/device/PlatformHelper.h"
#include "engine/Mathf.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace vellora {
namespace {
// A bound below 0 (a large negative pixel shift) leaves the start: 0.
float ClampToRange(float value, float upper) {
    if (upper < 0.0f) return 0.0f;
    return engine::Mathf::Clamp(value, 0.0f, upper);
}

// Without a viewport of its own, the scroll view's rectangle stands in for it.
engine::RectTransform* ViewportOf(engine::ScrollRect* scrollRect) {
    return scrollRect->viewport ? scrollRect->viewport.get() : engine::RectTransform::For(scrollRect->gameObject());
}

// Rectangles settle lazily; read them settled.
engine::Vec3 LocalPosition(engine::RectTransform* rt) {
    rt->Resolve();
    return rt->transform()->localPosition();
}

float Duration(float distance, float baseScrollTime, float timeFor1000px) {
    return std::fabs(distance) / 1000.0f * timeFor1000px + baseScrollTime;
}
} // namespace

float AutoScrollHelper::S(float t) {
    // The logistic curve never quite reaches 0 or 1, so it is stretched by 1.01, lowered by 0.005
    // and clamped. At t = 0 the sum is about -0.001 and becomes 0, at 0.5 it is exactly 0.5, and
    // at 1 it is about 1.001 and becomes 1.
    return engine::Mathf::Clamp01(1.01f / (std::exp((0.5f - t) * 11.0f) + 1.0f) - 0.005f);
}

void AutoScrollHelper::ScrollVertical(engine::ScrollRect* scrollRect, engine::RectTransform* targetChild,
                                      float baseScrollTime, float timeFor1000px, int movePxUp) {
    if (!scrollRect || !targetChild || !scrollRect->content) return;
    engine::RectTransform* content = scrollRect->content.get();
    const float v = LocalPosition(ViewportOf(scrollRect)).y;
    const float c = LocalPosition(targetChild).y;
    const float h = targetChild->rect().height;
    const float H = content->rect().height;
    const float shift = static_cast<float>(movePxUp);
    const engine::Vec3 now = LocalPosition(content);
    // With v = 0, c = -900, h = 200, H = 2000 and no shift, the sum is 100 + 900 = 1000. That is
    // inside the bound of 1000 + 100 = 1100, so y is 1000.
    const float y = ClampToRange(h * 0.5f - (v + c) + shift, H * 0.5f + h * 0.5f + shift);
    StartScroll(content, {now.x, y, 0.0f}, Duration(y - now.y, baseScrollTime, timeFor1000px));
}

void AutoScrollHelper::ScrollHorizontal(engine::ScrollRect* scrollRect, engine::RectTransform* targetChild,
                                        float baseScrollTime, float timeFor1000px, int movePxUp) {
    if (!scrollRect || !targetChild || !scrollRect->content) return;
    engine::RectTransform* content = scrollRect->content.get();
    const float v = LocalPosition(ViewportOf(scrollRect)).x;
    const float c = LocalPosition(targetChild).x;
    const float w = targetChild->rect().width;
    const float W = content->rect().width;
    const float shift = static_cast<float>(movePxUp);
    const engine::Vec3 now = LocalPosition(content);
    // The clamp comes before the sign, so x lies between -upper and 0: content moves left to show
    // a child further right. With v + c = 700 and a shift of 50, x is -750 if the bound allows it.
    const float x = -ClampToRange(v + c + shift, W * 0.5f + w * 0.5f + shift);
    StartScroll(content, {x, now.y, 0.0f}, Duration(x - now.x, baseScrollTime, timeFor1000px));
}

void AutoScrollHelper::StartScroll(engine::RectTransform* content, engine::Vec3 target, float duration) {
    // The old scroll has to stop first, or two coroutines would write the same position each
    // frame.
    StopCoroutine(scrollCoroutine);
    scrollCoroutine = StartCoroutine(Scroll(content, target, duration));
}

engine::Routine AutoScrollHelper::Scroll(engine::Ref<engine::RectTransform> content, engine::Vec3 target,
                                         float duration) {
    co_await engine::NextFrame{};
    if (!content) co_return;
    // The start is read a frame after the request, while target and duration were fixed when it
    // was made.
    const engine::Vec3 start = LocalPosition(content);
    float timer = 0.0f;
    // A duration of 0 or less skips the loop, so there is no division by zero and the content
    // jumps straight to the target.
    while (timer < duration) {
        float t = timer / duration;
        if (PlatformHelper::Performance::BetterGraphicsEnabled()) t = S(t);
        content->transform()->SetLocalPosition(
            {engine::Mathf::Lerp(start.x, target.x, t), engine::Mathf::Lerp(start.y, target.y, t), 0.0f});
        co_await engine::NextFrame{};
        // The content may be destroyed during a wait, so the reference is tested again after each
        // one.
        if (!content) co_return;
        timer += engine::Time::deltaTime();
    }
    // The loop ends without a step at t = 1, so this write is what lands exactly on the target.
    content->transform()->SetLocalPosition(target);
}

} // namespace vellora
