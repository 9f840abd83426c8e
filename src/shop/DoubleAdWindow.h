#pragma once
#include "engine/scene/SingleInstance.h"
#include "ui/WindowBase.h"

namespace vellora {

// The double-income window. Only what the boosts call so far; its panels
// come with the shop.
class DoubleAdWindow : public WindowBase, public engine::SingleInstance<DoubleAdWindow> {
public:
    // Refreshes the daily bonus panel from the day's watched double-income ads.
    void UpdateAdBonusPanel() {}

protected:
    void Awake() override { ClaimInstance(false, false); }
};

} // namespace vellora
