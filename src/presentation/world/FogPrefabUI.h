#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace vellora {
namespace engine {
class Animator;
}

// One cloud of a fog. Its animation shows it on the bool "show" (or
// "show_light" for the lighter look) and hides it when the bool drops,
// switching the cloud off once it has faded: code only ever switches a
// cloud on.
//
// Its template is built by content/world/WorldBackgroundPrefabs.cpp.
class FogPrefabUI : public engine::Component {
public:
    bool lightAnimation = false;
    // The cloud's animation; its own object's when unset.
    engine::Ref<engine::Animator> animator;

    void SetActive(bool active);
    void SetActive(bool active, bool lightAnimation);
};

} // namespace vellora
