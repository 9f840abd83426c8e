#pragma once

namespace vellora {
namespace engine {
class RectTransform;
}
class SettingsWindow;

// The settings window's content: the six switches in two columns, each with
// its label, the cloud copy's status with its spinning indicator and the
// sync button, the games-service sign-in, the support id with its copy
// button, the support mail and the news; the developer panels in a strip
// under the dialog, hidden unless the backend switches them on.
class SettingsPrefab {
public:
    SettingsPrefab() = delete;

    // Fills the dialog's panel and sizes it.
    static void Content(SettingsWindow& window, engine::RectTransform* panel);
};

} // namespace vellora
