#pragma once
#include <string_view>

namespace vellora {
namespace engine {
class GameObject;
class Transform;
} // namespace engine
class ButtonScale;

// The window templates, one "<Class>Prefab" per window class, and the window
// manager's canvas. Each window's root carries its component and is its
// window panel; dialogs sit on a dimmed background that closes them, the
// full-screen windows cover the screen, their title and close button below
// the title bar.
class WindowPrefabs {
public:
    // Above the world, below the HUD (HudPrefabs) and the info bar.
    static constexpr int CanvasSortingOrder = 10;

    static constexpr std::string_view PanelSprite = "window_panel";
    static constexpr std::string_view FullScreenSprite = "fullscreen_window_panel";
    static constexpr std::string_view ConfirmButtonSprite = "Button_Green";

    // Registers every window template, and the champion cards some hold,
    // with the engine's resources.
    static void Register();
    // Fills the window manager's object: an overlay canvas, the panel the
    // windows are created under, and the manager wired to it.
    static void BuildWindowManager(engine::GameObject& root);
    // A window's close cross in the top right corner of its parent; it sinks
    // deeper than other buttons, so the press shows on the small cross.
    static ButtonScale* CloseButton(engine::Transform* parent);
};

} // namespace vellora
