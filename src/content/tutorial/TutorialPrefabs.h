#pragma once
#include "progression/tutorial/TutorialCatalog.h"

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
    // A window's highlight of that element: an arrow above `target` pointing
    // down at it, shown while the element is active; it takes no tap.
    static void WindowArrow(engine::Transform* target, TutorialCatalog::TutorialElementType type);
};

} // namespace vellora
