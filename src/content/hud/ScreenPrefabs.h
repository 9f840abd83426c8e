#pragma once

namespace vellora {
namespace engine {
class GameObject;
class Text;
} // namespace engine

// The screens above the game: the loading screen with its consent dialog,
// the busy overlay and the fade to black, each on its own canvas.
class ScreenPrefabs {
public:
    ScreenPrefabs() = delete;

    // Drawing order of the canvases: the busy overlay above the windows (10)
    // and the info bar (20), the fade above all but the loading screen.
    static constexpr int BusyOverlaySortingOrder = 30;
    static constexpr int FadeSortingOrder = 40;
    static constexpr int LoadingScreenSortingOrder = 50;
    // The desktop's placeholder ad covers even the loading screen.
    static constexpr int AdPlaceholderSortingOrder = 60;

    // Background, the game's name and a large percentage, the consent
    // dialog hidden, and the camera that draws the screen.
    static void BuildLoadingScreen(engine::GameObject& root);
    static void BuildBusyOverlay(engine::GameObject& root);
    static void BuildFade(engine::GameObject& root);
    // A dimmed full-screen panel that takes every tap, "Ad" and the
    // countdown label, which it answers.
    static engine::Text* BuildAdPlaceholder(engine::GameObject& root);
};

} // namespace vellora
