/*
 * Runs the action of a tap that ClickableBase let through, and switches whether taps are taken at
 * all. A callback set by code wins over the message.
 */
#include "ui/buttons/ButtonHandler.h"

#include <utility>

#include "engine/input/BoxCollider2D.h"
#include "engine/input/Collider2D.h"

namespace vellora {

void ButtonHandler::OnClick() {
    if (externClickFunction) {
        externClickFunction();
        return;
    }
    // A name that no component of the target answers finds no receiver.
    if (triggeredFunction.empty()) return;
    engine::GameObject* target = triggeredGO ? triggeredGO.get() : gameObject();
    target->SendMessage(triggeredFunction);
}

void ButtonHandler::SetClickFunction(engine::Action<> callback) { externClickFunction = std::move(callback); }

void ButtonHandler::SetClickFunction(engine::Action<> callback, bool active) {
    externClickFunction = std::move(callback);
    SetActive(active);
}

void ButtonHandler::ApplyActive(bool active) {
    engine::Collider2D* collider = GetComponent<engine::BoxCollider2D>();
    if (!collider) collider = GetComponent<engine::Collider2D>();
    if (collider) collider->SetEnabled(active);
    // Set even when the object has no collider, so ClickableBase still refuses the click unless
    // ignoreOverlays is on.
    notActive = !active;
}

} // namespace vellora
