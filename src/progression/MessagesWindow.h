#pragma once
#include "engine/Action.h"
#include "engine/scene/SingleInstance.h"
#include "ui/WindowBase.h"

namespace vellora {

// The news inbox. Its content comes with the news; until then it shows its
// frame. A caller may hand it an action to run when it closes, so that the
// caller's window comes back:
//
//   MessagesWindow::instance->Open(engine::Bind(this, &SettingsWindow::Open));
class MessagesWindow : public WindowBase, public engine::SingleInstance<MessagesWindow> {
public:
    using WindowBase::Open;
    void Open(engine::Action<> runOnClose);
    // Runs the kept action once, after the inbox is hidden.
    void Close() override;

protected:
    void Awake() override { ClaimInstance(false, false); }

private:
    engine::Action<> runOnClose_;
};

} // namespace vellora
