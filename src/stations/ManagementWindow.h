#pragma once
#include "engine/scene/SingleInstance.h"
#include "ui/WindowBase.h"

namespace vellora {

// The overview of every station's manager.
// Its content comes with the window; until then it shows its frame.
class ManagementWindow : public WindowBase, public engine::SingleInstance<ManagementWindow> {
protected:
    void Awake() override { ClaimInstance(false, false); }
};

} // namespace vellora
