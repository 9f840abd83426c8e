#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace vellora {

class ObjectSwitcherHelper;
namespace engine {
class GameObject;
}

// A monument's portrait (window and islands tile): the base and one look per
// stage; stages not reached yet stay faintly visible.
class MonumentCanvasUI : public engine::Component {
public:
    // Index 0 the base, index k the look after stage k.
    std::vector<engine::Ref<ObjectSwitcherHelper>> visualLevels;

    // Replaces the children of `panel` by the monument's portrait; null without one.
    static MonumentCanvasUI* CreateIn(engine::GameObject* panel, int worldID, int monumentOrd, bool small);
    // Looks 0 .. level (clamped) opaque, the later ones at `transparency`.
    void SetVisualLevel(int level, float transparency);
};

} // namespace vellora
