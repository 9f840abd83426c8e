#pragma once
#include "engine/scene/SingleInstance.h"
#include "ui/WindowBase.h"

namespace vellora {

// The export orders: offers, the running order and its reward.
// Its content comes with the window; until then it shows its frame.
class ExportOrderWindow : public WindowBase, public engine::SingleInstance<ExportOrderWindow> {
protected:
    void Awake() override { ClaimInstance(false, false); }
};

} // namespace vellora
