#pragma once
#include "engine/scene/SingleInstance.h"
#include "ui/WindowBase.h"

namespace vellora {

// A monument's build stages.
// Its content comes with the window; until then it shows its frame.
class MonumentWindow : public WindowBase, public engine::SingleInstance<MonumentWindow> {
protected:
    void Awake() override { ClaimInstance(false, false); }
};

} // namespace vellora
