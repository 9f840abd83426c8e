/*
 * Keeps a caller's action while the inbox is open and hands control back through it on closing.
 */
#include "progression/MessagesWindow.h"

#include <utility>

namespace vellora {

void MessagesWindow::Open(engine::Action<> runOnClose) {
    Open();
    runOnClose_ = std::move(runOnClose);
}

void MessagesWindow::Close() {
    // Taken out before anything else runs, so an action that reopens the inbox can store a new one
    // without losing it.
    engine::Action<> run = std::move(runOnClose_);
    runOnClose_ = {};
    WindowBase::Close();
    run();
}

} // namespace vellora
