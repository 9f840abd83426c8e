#include "ui/RisingNumbers.h"

#include "core/NumberFormat.h"
#include "engine/scene/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Text.h"
#include "engine/text/TextMesh.h"
#include "engine/time/Time.h"

namespace vellora {

void RisingNumbers::OnEnable() {
    FindLabels();
    numbersAnimation_ = GetComponent<engine::Animator>();
}

void RisingNumbers::OnDisable() {
    if (currentState_ == State::idle) return;
    StopCount();
    Settle();
}

void RisingNumbers::Settle() {
    currentAmount_ = targetAmount_ < 1.0 ? 0.0 : targetAmount_;
    WriteSettled(targetAmount_);
    currentState_ = State::idle;
}

void RisingNumbers::FindLabels() {
    worldLabel_ = GetComponent<engine::TextMesh>();
    canvasLabel_ = GetComponent<engine::Text>();
}

void RisingNumbers::SetAmount(double targetAmount, bool animated, bool show_zero, bool with_animator,
                              const std::string& prefix, const std::string& suffix, bool decimals,
                              bool forceSmallNumberDecimals) {
    format_ = {prefix, suffix, show_zero, decimals, forceSmallNumberDecimals};
    FindLabels();
    const double previousTarget = targetAmount_;
    // A newer set always wins over a running count.
    StopCount();

    if (!animated) {
        currentAmount_ = targetAmount;
        WriteSettled(targetAmount);
        currentState_ = State::idle;
    } else {
        targetAmount_ = targetAmount;
        if (targetAmount < 1.0 && currentAmount_ < 1.0) {
            // Nothing to count between two zeros.
            Write(ZeroText());
            currentAmount_ = 0.0;
            currentState_ = State::idle;
        } else if (targetAmount != currentAmount_) {
            // A fall below 1 counts down and shows zero once it gets there.
            const State direction = targetAmount > currentAmount_ ? State::rise : State::descend;
            if (gameObject()->activeInHierarchy()) {
                currentState_ = direction;
                count_ = StartCoroutine(Count(currentAmount_, targetAmount, direction, engine::Time::time()));
            } else {
                Settle();
            }
        } else {
            // Already shown; a count that was heading elsewhere ends here.
            currentState_ = State::idle;
        }
    }

    if (with_animator) {
        if (!numbersAnimation_) numbersAnimation_ = GetComponent<engine::Animator>();
        if (numbersAnimation_ && previousTarget < targetAmount) numbersAnimation_->SetTrigger("start");
    }
}

void RisingNumbers::Reset(double resetValue) {
    StopCount();
    FindLabels();
    currentAmount_ = targetAmount_ = resetValue;
    format_.prefix.clear();
    format_.suffix.clear();
    Write(NumberFormat::Default(resetValue, false));
    currentState_ = State::idle;
    format_.showZero = true;
}

// Step k lands exactly k/8 of the way, the last one on the target, whatever
// the size of the amounts (a step added to 1e20 would be lost).
engine::Routine RisingNumbers::Count(double start, double target, State direction, double startTime) {
    for (int k = 1; k <= kSteps; ++k) {
        currentAmount_ = k == kSteps ? target : start + (target - start) * (static_cast<double>(k) / kSteps);
        if (direction == State::descend && currentAmount_ < 1.0) {
            Write(ZeroText());
            currentAmount_ = 0.0;
            break;
        }
        Write(NumberText(currentAmount_));
        // Steps keep to the set's clock, so frames do not stretch the count.
        while (engine::Time::time() - startTime < k * kStepTime) co_await engine::NextFrame{};
    }
    currentState_ = State::idle;
}

void RisingNumbers::StopCount() {
    StopCoroutine(count_);
    count_ = {};
}

void RisingNumbers::WriteSettled(double amount) { Write(amount < 1.0 ? ZeroText() : NumberText(amount)); }

std::string RisingNumbers::NumberText(double amount) const {
    std::string number;
    if (worldLabel_) number = NumberFormat::Default(amount, false);
    else if (format_.decimals) number = NumberFormat::Default(amount, format_.forceSmallNumberDecimals);
    else number = NumberFormat::NoDecimals(amount);
    return format_.prefix + number + format_.suffix;
}

std::string RisingNumbers::ZeroText() const { return format_.showZero ? format_.prefix + "0" + format_.suffix : ""; }

void RisingNumbers::Write(const std::string& text) {
    if (worldLabel_) worldLabel_->text = text;
    else if (canvasLabel_) canvasLabel_->text = text;
}

} // namespace vellora
