#pragma once

namespace vellora {

namespace engine {
class GameObject;
}

// The game's two scenes. Scene 0, opened at launch: the loading screen and
// the persistent single instances. Scene 1, loaded additively once the
// backend gate opens: the world's fixed objects.
class GameScenes {
public:
    GameScenes() = delete;

    static constexpr int Boot = 0;
    static constexpr int Main = 1;

    static void Register();
    // The main camera with its touch controller, view manager and glide, as
    // the main scene has it (tests build it alone).
    static engine::GameObject* BuildMainCamera();
};

} // namespace vellora
