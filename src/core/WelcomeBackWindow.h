#pragma once
#include "engine/SingleInstance.h"
#include "ui/WindowBase.h"

namespace vellora {

// Offers the income of the time away.
// Its content comes with the window; until then it shows its frame.
class WelcomeBackWindow : public WindowBase, public engine::SingleInstance<WelcomeBackWindow> {
protected:
    void Awake() override { ClaimInstance(false, false); }
};

} // namespace vellora
