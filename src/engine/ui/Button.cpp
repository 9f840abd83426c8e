/*
 * Remembers the press between pointer down and up; the click itself checks interactable and the
 * active state before running the listeners.
 */
#include "engine/ui/Button.h"

namespace vellora::engine {

void Button::OnPointerDown(const PointerEventData&) { pressed_ = true; }

void Button::OnPointerUp(const PointerEventData&) { pressed_ = false; }

void Button::OnPointerClick(const PointerEventData&) {
    if (interactable && isActiveAndEnabled()) onClick.Invoke();
}

} // namespace vellora::engine
