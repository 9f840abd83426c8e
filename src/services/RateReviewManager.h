#pragma once

namespace vellora {

// The review prompt's side of the tutorial. Until the review prompt is
// built the dialog never shows and its open and close do nothing.
class RateReviewManager {
public:
    RateReviewManager() = delete;

    static bool CanShowReviewDialog() { return false; }
    static void OnReviewIntroOpened() {}
    static void OnReviewIntroClosed() {}
};

} // namespace vellora
