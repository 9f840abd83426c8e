#pragma once
#include "engine/scene/SingleInstance.h"
#include "ui/WindowBase.h"

namespace vellora {

// The islands: every world with its state, income and requirements.
// Its content comes with the window; until then it shows its frame.
class WorldSwitchWindow : public WindowBase, public engine::SingleInstance<WorldSwitchWindow> {
public:
    // Slides in from the bottom and out again.
    void Open() override { OpenFullScreenFromBottomAnimated(); }
    void Close() override { CloseFullScreenFromBottomAnimated(); }

protected:
    void Awake() override { ClaimInstance(false, false); }
};

} // namespace vellora
