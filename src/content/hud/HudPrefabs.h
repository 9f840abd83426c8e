#pragma once
#include "content/quests/QuestPrefabs.h"

namespace vellora {
namespace engine {
class GameObject;
class Transform;
} // namespace engine

// The HUD: one overlay canvas over the world and the windows, under the info
// bar and the reward flights (FlightPrefabs), so its bars stay in reach
// over full-screen windows, whose titles and close buttons sit below the
// title bar (TitleBarHeight) and above the footer (FooterHeight). Its root
// object, "HUD", holds the HUD elements as children, later ones drawn on top:
// the title bar across the top, the side panel's offer banners at the right
// edge between the title bar and the footer's strip, and the footer along
// the bottom.
class HudPrefabs {
public:
    HudPrefabs() = delete;

    // Drawing order of the canvas: windows 10 < HUD 15 < info bar 20 < flights 25.
    static constexpr int CanvasSortingOrder = 15;
    // The clock and the export-order button belong to the island view, so
    // windows cover them.
    static constexpr int IslandHudSortingOrder = 8;
    // The title bar's strip, a fraction of the screen height from the top.
    static constexpr float TitleBarHeight = 0.095f;
    // The footer's strip, a fraction of the screen height from the bottom.
    static constexpr float FooterHeight = 0.09f;

    // The top of the side panel's first banner, a fraction of the screen
    // height, below the quest bar; the others follow below it.
    static constexpr float SidePanelTop = QuestPrefabs::Bottom - 0.005f;

    // Fills the HUD's root: the canvas and every HUD element.
    static void BuildHud(engine::GameObject& root);
    // The title bar ("TitleBar") under the HUD's root.
    static engine::GameObject* BuildTitleBar(engine::Transform* hud);
    // The footer ("Footer") under the HUD's root: home in the middle, shop
    // and cards to its left, islands and battle to its right.
    static engine::GameObject* BuildFooter(engine::Transform* hud);
    // Fills the island view's root ("IslandHUD"): its own canvas below the
    // windows, the quest bar ("IslandHUD/QuestBar", QuestPrefabs), the clock
    // panel ("IslandHUD/TimeDisplay/Panel") just below the title bar and over
    // the quest bar, and the export-order button ("IslandHUD/ExportOrderButton")
    // at the left below the quest bar.
    static void BuildIslandHud(engine::GameObject& root);
    static engine::GameObject* BuildTimeDisplay(engine::Transform* parent);
    // The side panel ("SidePanel") under the HUD's root.
    static engine::GameObject* BuildSidePanel(engine::Transform* hud);
    // The export-order button ("ExportOrderButton") under the title bar.
    static engine::GameObject* BuildExportOrderButton(engine::Transform* parent);
};

} // namespace vellora
