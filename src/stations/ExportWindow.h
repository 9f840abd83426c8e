#pragma once
#include "engine/scene/SingleInstance.h"
#include "ui/WindowBase.h"

namespace vellora {

// The export station's window.
// Its content comes with the window; until then it shows its frame.
class ExportWindow : public WindowBase, public engine::SingleInstance<ExportWindow> {
protected:
    void Awake() override { ClaimInstance(false, false); }
};

} // namespace vellora
