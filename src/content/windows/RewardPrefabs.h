#pragma once

namespace vellora {
namespace engine {
class GameObject;
class RectTransform;
} // namespace engine
class BoxPreviewWindow;

// The templates of the reward views: the box window with its presented
// element and result cards, the box preview and its rows, the reward window,
// the small pop-in and the item card.
class RewardPrefabs {
public:
    RewardPrefabs() = delete;

    static void Register();
    // The preview's content inside its dialog frame.
    static void PreviewContent(BoxPreviewWindow& window, engine::RectTransform* content);
};

} // namespace vellora
