#pragma once
#include "engine/scene/SingleInstance.h"
#include "ui/WindowBase.h"

namespace vellora {

// The star-up after the quests of a star.
// Its content comes with the window; until then it shows its frame.
class StarUpWindow : public WindowBase, public engine::SingleInstance<StarUpWindow> {
protected:
    void Awake() override { ClaimInstance(false, false); }
};

} // namespace vellora
