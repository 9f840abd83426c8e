/*
 * Switches a cloud's object on at once but hides it through its animator, so the object stays
 * active while the fade plays.
 */
#include "presentation/world/FogPrefabUI.h"

#include "engine/scene/Animator.h"
#include "engine/scene/GameObject.h"

namespace vellora {

void FogPrefabUI::SetActive(bool active) {
    engine::GameObject* cloud = gameObject();
    if (active) cloud->SetActive(true);
    if (cloud->activeInHierarchy()) {
        engine::Animator* look = animator ? animator.get() : cloud->GetComponent<engine::Animator>();
        if (look) look->SetBool(lightAnimation ? "show_light" : "show", active);
    } else if (!active) {
        // An inactive hierarchy plays no fade, so the object is switched off here and stays hidden
        // when its parents return.
        cloud->SetActive(false);
    }
}

void FogPrefabUI::SetActive(bool active, bool light) {
    lightAnimation = light;
    SetActive(active);
}

} // namespace vellora
