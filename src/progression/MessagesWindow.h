#pragma once
#include "engine/scene/SingleInstance.h"
#include "ui/WindowBase.h"

namespace vellora {

// The news inbox.
// Its content comes with the window; until then it shows its frame.
class MessagesWindow : public WindowBase, public engine::SingleInstance<MessagesWindow> {
protected:
    void Awake() override { ClaimInstance(false, false); }
};

} // namespace vellora
