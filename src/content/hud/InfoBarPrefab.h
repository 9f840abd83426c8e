#pragma once
#include <string_view>

namespace vellora {
namespace engine {
class GameObject;
}

// The info bar of the main scene: an overlay canvas above the windows with
// the bar, its message label and its star content, and the manager wired to
// them. The bar starts hidden.
class InfoBarPrefab {
public:
    static constexpr int CanvasSortingOrder = 20;
    static constexpr std::string_view BarSprite = "popup_info_panel";
    static constexpr std::string_view StarSprite = "star_symbol";

    static void Build(engine::GameObject& root);
};

} // namespace vellora
