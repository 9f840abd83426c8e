#pragma once
#include "engine/scene/SingleInstance.h"
#include "ui/WindowBase.h"

namespace vellora {

// Offers the game without ads.
// Its content comes with the window; until then it shows its frame.
class NoAdWindow : public WindowBase, public engine::SingleInstance<NoAdWindow> {
protected:
    void Awake() override { ClaimInstance(false, false); }
};

} // namespace vellora
