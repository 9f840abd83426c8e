#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/SingleInstance.h"
#include "engine/time/Routine.h"
#include "engine/Vec3.h"

namespace vellora {
namespace engine {
class RectTransform;
class ScrollRect;
} // namespace engine

// Scrolls a scroll view until one of its children is in view, in
// baseScrollTime plus timeFor1000px per 1000 pixels of way, eased with
// better graphics and linear without. One scroll at a time; a new request
// starts from where the content is. One instance in the main scene.
//
//   AutoScrollHelper::instance->ScrollVertical(scroll, sectionRect, 0.1f, 0.16f, 0);
class AutoScrollHelper : public engine::Component, public engine::SingleInstance<AutoScrollHelper> {
public:
    engine::RoutineHandle scrollCoroutine;

    void ScrollVertical(engine::ScrollRect* scrollRect, engine::RectTransform* targetChild, float baseScrollTime,
                        float timeFor1000px, int movePxUp);
    void ScrollHorizontal(engine::ScrollRect* scrollRect, engine::RectTransform* targetChild, float baseScrollTime,
                          float timeFor1000px, int movePxUp);

    // The ease of the scroll: slow at both ends, 0 at 0 and 1 at 1.
    static float S(float t);

protected:
    void Awake() override { ClaimInstance(false, false); }

private:
    void StartScroll(engine::RectTransform* content, engine::Vec3 target, float duration);
    engine::Routine Scroll(engine::Ref<engine::RectTransform> content, engine::Vec3 target, float duration);
};

} // namespace vellora
