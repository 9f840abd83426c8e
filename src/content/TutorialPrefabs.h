#pragma once

namespace vellora {
namespace engine {
class Transform;
}

// The tutorial's dialog panel over the world, a child of the HUD:
// `HUD/TutorialDialog` (hidden when idle) with its full-screen tap area
// `MainClick`, the text box with the arrow and close icons, and the two
// portraits stacked from their four pictures. Its controller sits beside it
// in `HUD/TutorialDialogController`.
class TutorialPrefabs {
public:
    TutorialPrefabs() = delete;

    static void BuildTutorialDialog(engine::Transform* hud);
};

} // namespace vellora
