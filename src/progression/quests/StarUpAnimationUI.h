#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/time/Routine.h"
#include "engine/Vec2.h"

namespace vellora {
namespace engine {
class Animator;
class RectTransform;
} // namespace engine

// The star-up window's "ShowBox" animation: on the trigger the star rises
// and the box falls into the middle of the window. Each opening starts with
// the star alone.
class StarUpAnimationUI : public engine::Component {
public:
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::RectTransform> star;
    engine::Ref<engine::RectTransform> box;

    static constexpr float kDropTime = 0.4f;
    // Vertical anchors (min, max) of the star alone, of the star above the
    // box, and of the box at rest; the box falls from above the screen.
    static constexpr engine::Vec2 kStarAlone{0.42f, 0.72f};
    static constexpr engine::Vec2 kStarRaised{0.56f, 0.74f};
    static constexpr engine::Vec2 kBoxRest{0.3f, 0.54f};
    static constexpr float kBoxStartRise = 0.7f;

protected:
    void OnEnable() override;
    void Update() override;

private:
    engine::Routine Drop();
    static void SetVertical(engine::RectTransform* rt, engine::Vec2 range);

    engine::RoutineHandle drop_;
};

} // namespace vellora
