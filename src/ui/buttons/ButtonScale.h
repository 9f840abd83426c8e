#pragma once
#include "engine/scene/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Routine.h"
#include "engine/ui/Button.h"
#include "engine/Vec3.h"

namespace vellora {

// A UI button that sinks while pressed: it shrinks to `clickScale` of its rest
// scale in 0.09 s, holds until released and grows back in 0.09 s (Dynamic),
// or jumps between the two scales (Static). A release during the shrink is
// remembered, so a quick tap still plays the whole press.
//
//   auto* ok = go->AddComponent<ButtonScale>();
//   ok->travelDistance = ButtonScale::TravelDistance::High;
//   ok->onClick.AddListener(engine::Bind(this, &ShopWindow::Buy));
class ButtonScale : public engine::Button {
public:
    enum class AnimationFlow { Dynamic = 0, Static = 1 };
    // The press depth, applied when the button is enabled.
    enum class TravelDistance { Mid = 0, Low = 1, High = 2, ExtraHigh = 3 };

    static constexpr float kMid = 0.93f;
    static constexpr float kLow = 0.965f;
    static constexpr float kHigh = 0.85f;
    static constexpr float kExtraHigh = 0.75f;

    // Scaled in place of the button itself when set (its transform).
    engine::Ref<engine::GameObject> optionalScaleTarget;
    AnimationFlow animationFlow = AnimationFlow::Dynamic;
    TravelDistance travelDistance = TravelDistance::Mid;
    // Mirrored buttons rest at (-1, 1, 1).
    bool xInverted = false;

    // The object whose transform is scaled, resolved when enabled.
    engine::Ref<engine::GameObject> scaleTarget;
    engine::Vec3 defaultScale = engine::Vec3::one();
    float clickScale = 0.9f;
    float animationTime = 0.09f;
    engine::RoutineHandle animationRoutine;
    // Released while the press still runs.
    bool upTrigger = false;

    void OnPointerDown(const engine::PointerEventData& e) override;
    void OnPointerUp(const engine::PointerEventData& e) override;

protected:
    void OnEnable() override;
    void OnApplicationFocus(bool focused) override;

private:
    engine::Routine PressAnimation();
    void ScaleTo(engine::Vec3 scale);
};

} // namespace vellora
