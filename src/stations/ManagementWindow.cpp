/*
 * Makes opening the management window close an open settings window before the base class opens
 * it.
 */
#include "stations/ManagementWindow.h"

#include "ui/SettingsWindow.h"

namespace vellora {

void ManagementWindow::Open() {
    if (SettingsWindow::instance && SettingsWindow::instance->IsOpen()) SettingsWindow::instance->Close();
    WindowBase::Open();
}

} // namespace vellora
