#pragma once
#include "engine/scene/SingleInstance.h"
#include "ui/WindowBase.h"

namespace vellora {

// Shows a small granted reward.
// Its content comes with the window; until then it shows its frame.
class SmallGrantAnimationWindow : public WindowBase, public engine::SingleInstance<SmallGrantAnimationWindow> {
protected:
    void Awake() override { ClaimInstance(false, false); }
};

} // namespace vellora
