#pragma once

namespace vellora {
namespace engine {
class RectTransform;
} // namespace engine
class ShopWindow;

// The shop window's content (the jump buttons, the sticky title over the
// scroll list of its six sections, the free-box tile in the box row) and
// the templates of its tiles.
class ShopPrefab {
public:
    ShopPrefab() = delete;

    static constexpr const char* ScrollButton = "ShopScrollButtonPrefab";
    static constexpr const char* BoxTile = "ShopBoxPrefab";
    static constexpr const char* RarityBadgeTile = "ShopRarityBadgePrefab";
    static constexpr const char* CurrencyTile = "ShopCurrencyPrefab";
    static constexpr const char* GemsTile = "ShopIAPGemsPrefab";

    // The tile templates.
    static void Register();
    static void WindowContent(ShopWindow& window, engine::RectTransform* content);
};

} // namespace vellora
