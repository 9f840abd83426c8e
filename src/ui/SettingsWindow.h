#pragma once
#include "engine/scene/SingleInstance.h"
#include "ui/WindowBase.h"

namespace vellora {

// Sound, music, graphics, the account and support.
// Its content comes with the window; until then it shows its frame.
class SettingsWindow : public WindowBase, public engine::SingleInstance<SettingsWindow> {
protected:
    void Awake() override { ClaimInstance(false, false); }
};

} // namespace vellora
