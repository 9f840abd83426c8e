#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/time/Routine.h"

namespace vellora {
namespace engine {
class Animator;
class Text;
class TextMesh;
} // namespace engine

// An animated number on its object's label (a world label when there is
// one, else a canvas label): written at once, or counted from the amount
// shown to the new one in 8 steps 0.05 s apart, the last step writing the
// amount exactly. The label always ends on the latest set. An amount below 1
// shows as "0" (or nothing when zero is hidden); a fall from 1 or more to
// below 1 still counts down, showing zero at the end.
//
//   coins->SetAmount(GameData::Coins(), true, true, false, "", "", true, false);
//   health->SetAmount(hp, true, false, false, "", "/" + NumberFormat::NoDecimals(maxHp), false, false);
class RisingNumbers : public engine::Component {
public:
    enum class State { idle = 0, rise = 1, descend = 2 };

    static constexpr int kSteps = 8;
    static constexpr double kStepTime = 0.05;

    // prefix + the number + suffix; `decimals` picks NumberFormat::Default
    // (with forceSmallNumberDecimals) over NumberFormat::NoDecimals on canvas
    // labels; world labels always use Default without small decimals. With
    // `with_animator`, an animation controller on the object gets "start"
    // when the amount goes above the previous animated target.
    void SetAmount(double targetAmount, bool animated, bool show_zero, bool with_animator, const std::string& prefix,
                   const std::string& suffix, bool decimals, bool forceSmallNumberDecimals);
    // Both amounts to the value, written plainly; no prefix or suffix, zero
    // shown, idle.
    void Reset(double resetValue);

    double currentAmount() const { return currentAmount_; }
    double targetAmount() const { return targetAmount_; }
    State currentState() const { return currentState_; }

protected:
    void OnEnable() override;
    // A hidden label cannot count: it shows the target at once.
    void OnDisable() override;

private:
    struct Format {
        std::string prefix;
        std::string suffix;
        bool showZero = true;
        bool decimals = true;
        bool forceSmallNumberDecimals = false;
    };

    void FindLabels();
    void StopCount();
    void Write(const std::string& text);
    std::string NumberText(double amount) const;
    std::string ZeroText() const;
    // Writes an amount as a finished set does: the zero text below 1.
    void WriteSettled(double amount);
    // Ends where the running count would have: on the target (0 below 1).
    void Settle();
    engine::Routine Count(double start, double target, State direction, double startTime);

    engine::Ref<engine::TextMesh> worldLabel_;
    engine::Ref<engine::Text> canvasLabel_;
    engine::Ref<engine::Animator> numbersAnimation_;
    double currentAmount_ = 0.0;
    double targetAmount_ = 0.0;
    State currentState_ = State::idle;
    Format format_;
    engine::RoutineHandle count_;
};

} // namespace vellora
