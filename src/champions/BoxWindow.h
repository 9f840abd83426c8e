#pragma once
#include "engine/scene/SingleInstance.h"
#include "ui/WindowBase.h"

namespace vellora {

// The box window. The progress locks read whether it is open (IsOpen); its
// content comes with the boxes, which decide when it opens.
class BoxWindow : public WindowBase, public engine::SingleInstance<BoxWindow> {
protected:
    void Awake() override { ClaimInstance(false, false); }
};

} // namespace vellora
