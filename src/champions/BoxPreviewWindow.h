#pragma once
#include "engine/scene/SingleInstance.h"
#include "ui/WindowBase.h"

namespace vellora {

// What a box may hold.
// Its content comes with the window; until then it shows its frame.
class BoxPreviewWindow : public WindowBase, public engine::SingleInstance<BoxPreviewWindow> {
protected:
    void Awake() override { ClaimInstance(false, false); }
};

} // namespace vellora
