#pragma once
#include "engine/Action.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace vellora {
namespace engine {
class Animator;
}
class ButtonHandler;

// The outline of what can be added next (a station, a manager on a dock),
// optionally glowing; a tap calls back into the station view.
//
//   silhouette->Init(engine::Bind(this, &CarrierUI::OnBuildingClick), true, true);
//
// Its template is built by content/PrefabParts.cpp.
class SilhouetteUI : public engine::Component {
public:
    engine::Ref<engine::GameObject> container;
    engine::Ref<ButtonHandler> button;
    engine::Ref<engine::Animator> silhouetteAnimation;

    void Init(engine::Action<> clickFunction);
    void Init(engine::Action<> clickFunction, bool active, bool isGlowing);
    // The outline and its tap area.
    void SetActive(bool active);
    void SetGlowActive(bool active);
};

} // namespace vellora
