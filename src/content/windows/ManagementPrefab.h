#pragma once

namespace vellora {
namespace engine {
class GameObject;
class RectTransform;
} // namespace engine
class ManagementWindow;

// The management overview: the two boost switches on top, the export row,
// and the factory, carrier and delivery lanes over the dock columns (two or
// three); and the lane element with its lock, values, chips and go-to button.
class ManagementPrefab {
public:
    ManagementPrefab() = delete;

    static constexpr const char* ElementPrefab = "ManagementElementPrefab";

    // Registers the lane element's template.
    static void Register();
    // Fills the full-screen window's content.
    static void Content(ManagementWindow& window, engine::RectTransform* content);
    // One station element in `root`.
    static void BuildElement(engine::GameObject& root);
};

} // namespace vellora
