#pragma once

namespace vellora {
namespace engine {
class GameObject;
class Transform;
} // namespace engine

// The HUD: one overlay canvas over the world and the windows, under the info
// bar and the reward flights (FlightPrefabs), so its bars stay in reach
// over full-screen windows, whose titles and close buttons sit below the
// title bar (TitleBarHeight). Its root object, "HUD", holds the HUD elements
// as children, later ones drawn on top: the title bar across the top now;
// the footer and the side panel join as further children built here.
class HudPrefabs {
public:
    HudPrefabs() = delete;

    // Drawing order of the canvas: windows 10 < HUD 15 < info bar 20 < flights 25.
    static constexpr int CanvasSortingOrder = 15;
    // The title bar's strip, a fraction of the screen height from the top.
    static constexpr float TitleBarHeight = 0.095f;

    // Fills the HUD's root: the canvas and every HUD element.
    static void BuildHud(engine::GameObject& root);
    // The title bar ("TitleBar") under the HUD's root.
    static engine::GameObject* BuildTitleBar(engine::Transform* hud);
};

} // namespace vellora
