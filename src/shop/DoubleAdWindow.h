#pragma once
#include "engine/Component.h"
#include "engine/SingleInstance.h"

namespace vellora {

// The double-income window. Only what the boosts call so far; the window
// and its panels come with the window framework and the shop.
class DoubleAdWindow : public engine::Component, public engine::SingleInstance<DoubleAdWindow> {
public:
    // Refreshes the daily bonus panel from the day's watched double-income ads.
    void UpdateAdBonusPanel() {}

protected:
    void Awake() override { ClaimInstance(); }
};

} // namespace vellora
