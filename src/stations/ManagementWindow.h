#pragma once
#include "engine/scene/SingleInstance.h"
#include "ui/WindowBase.h"

namespace vellora {

// The overview of every station's manager.
// Its content comes with the window; until then it shows its frame.
class ManagementWindow : public WindowBase, public engine::SingleInstance<ManagementWindow> {
public:
    // Closes the settings window first when it is open.
    void Open() override;

protected:
    void Awake() override { ClaimInstance(false, false); }
};

} // namespace vellora
