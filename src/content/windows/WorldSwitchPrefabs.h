#pragma once
#include <string_view>

namespace vellora {
namespace engine {
class RectTransform;
} // namespace engine
class WorldSwitchWindow;

// The islands window's content: a scrolling list of world rows
// ("WorldSwitchRowPrefab": picture, name and number, stars, monument tiles,
// the countdown with its sleeping Zs, the coins or the bonus-quest bar, the
// enter button, the current and new badges and the locked overlay with its
// star and credibility needs) and the monument tile
// ("MonumentWorldSwitchPrefab").
class WorldSwitchPrefabs {
public:
    WorldSwitchPrefabs() = delete;

    static constexpr std::string_view RowTemplate = "WorldSwitchRowPrefab";
    static constexpr std::string_view MonumentTileTemplate = "MonumentWorldSwitchPrefab";

    // Registers the row and the tile templates.
    static void Register();
    // Fills the window's content panel with the list the rows are created in.
    static void WindowContent(WorldSwitchWindow& window, engine::RectTransform* content);
};

} // namespace vellora
