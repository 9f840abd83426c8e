#pragma once
#include "champions/GrantAnimationConfig.h"
#include "engine/scene/SingleInstance.h"
#include "ui/WindowBase.h"

namespace vellora {

// Shows one granted reward.
// Its content comes with the window; until then it shows its frame.
class GrantAnimationWindow : public WindowBase, public engine::SingleInstance<GrantAnimationWindow> {
public:
    using Config = GrantAnimationConfig;

protected:
    void Awake() override { ClaimInstance(false, false); }
};

} // namespace vellora
