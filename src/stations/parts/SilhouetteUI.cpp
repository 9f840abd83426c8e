/*
 * Passes a click callback, visibility and glow on to the button, the container and the animator,
 * leaving out any that is not set.
 */
#include "stations/parts/SilhouetteUI.h"

#include <utility>

#include "engine/scene/Animator.h"
#include "ui/buttons/ButtonHandler.h"

namespace vellora {

void SilhouetteUI::Init(engine::Action<> clickFunction) {
    // Replaces the earlier function, so a repeated Init does not add up callbacks.
    if (button) button->externClickFunction = std::move(clickFunction);
}

void SilhouetteUI::Init(engine::Action<> clickFunction, bool active, bool isGlowing) {
    Init(std::move(clickFunction));
    SetActive(active);
    SetGlowActive(isGlowing);
}

void SilhouetteUI::SetActive(bool active) {
    if (button) button->SetActive(active);
    if (container) container->SetActive(active);
}

void SilhouetteUI::SetGlowActive(bool active) {
    if (silhouetteAnimation) silhouetteAnimation->SetBool("glow", active);
}

} // namespace vellora
