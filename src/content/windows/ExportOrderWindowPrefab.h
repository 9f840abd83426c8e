#pragma once

namespace vellora {
namespace engine {
class RectTransform;
}
class ExportOrderWindow;

// The export-order window's content and the templates it fills itself with:
// a buyer's offer card, a buyer's avatar and an ordered product.
class ExportOrderWindowPrefab {
public:
    ExportOrderWindowPrefab() = delete;

    static constexpr const char* CardTemplate = "ExportOrderIncomingPrefab";
    static constexpr const char* AvatarTemplate = "ExportOrderAvatarPrefab";
    static constexpr const char* ProductTemplate = "ExportOrderWindowProductPrefab";

    static void WindowContent(ExportOrderWindow& window, engine::RectTransform* content);
    // The three templates.
    static void Register();
};

} // namespace vellora
