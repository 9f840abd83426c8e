#pragma once
#include "engine/scene/SingleInstance.h"
#include "ui/WindowBase.h"

namespace vellora {

// Asks for a review.
// Its content comes with the window; until then it shows its frame.
class RateReviewWindow : public WindowBase, public engine::SingleInstance<RateReviewWindow> {
protected:
    void Awake() override { ClaimInstance(false, false); }
};

} // namespace vellora
