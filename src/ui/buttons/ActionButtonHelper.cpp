/*
 * Extends the plain button with a container that is switched together with the collider, and with
 * an icon that is replaced only by a sprite of another name.
 */
#include "ui/buttons/ActionButtonHelper.h"

#include <utility>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace vellora {

void ActionButtonHelper::SetActive(bool active) {
    if (container) container->SetActive(active);
    // Qualified on purpose: the bare name would call this method again without end.
    ButtonHandler::SetActive(active);
}

void ActionButtonHelper::SetClickFunction(engine::Action<> callback, bool active) {
    SetActive(active);
    externClickFunction = std::move(callback);
}

void ActionButtonHelper::SetIconSprite(const engine::Sprite* sprite) {
    if (!sprite || !iconSprite) return;
    if (iconSprite->sprite && iconSprite->sprite->name() == sprite->name()) return;
    iconSprite->sprite = sprite;
}

void ActionButtonHelper::ResetIcon() {
    if (iconSprite) iconSprite->sprite = nullptr;
}

} // namespace vellora
