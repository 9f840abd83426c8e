/*
 * Dresses one present and turns its first tap into a claim, after which the object is destroyed.
 * Spawn stores the place and kind that the tap passes to the manager, which finds the occupied
 * place by that position.
 */
#include "shop/SpawningPresentUI.h"

#include "core/boot/InitGame.h"
#include "engine/Action.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Animator.h"
#include "engine/scene/GameObject.h"
#include "shop/SpawningPresentManager.h"
#include "ui/buttons/ButtonHandler.h"

namespace vellora {

void SpawningPresentUI::Spawn(SpawningPresentCatalog::LocationType locationType, const engine::Sprite* sprite,
                              engine::Vec3 position, engine::Vec2 scale) {
    position_ = position;
    locationType_ = locationType;
    if (icon) icon->sprite = sprite;
    transform()->SetLocalScale({scale.x, scale.y, 1.0f});
    if (button) button->SetClickFunction(engine::Bind(this, [this] { OnClick(position_, locationType_); }));
    if (animator && gameObject()->activeInHierarchy())
        animator->SetBool("swim", locationType == SpawningPresentCatalog::LocationType::Water);
}

void SpawningPresentUI::OnClick(engine::Vec3 position, SpawningPresentCatalog::LocationType locationType) {
    if (claimed_) return;
    // Set before the claim, so a click that arrives while it runs is turned away too.
    claimed_ = true;
    SpawningPresentManager::Claim(position, locationType);
    Destroy();
}

// Also handles the world switch: it pays nothing, and the manager's own Reset empties the places.
void SpawningPresentUI::Destroy() { engine::Object::Destroy(gameObject()); }

void SpawningPresentUI::Start() {
    InitGame::OnWorldIDSwitchedEvent.Add(this, &SpawningPresentUI::Destroy);
    subscribed_ = true;
}

// Without a Start there is no subscription to remove, which the flag records.
void SpawningPresentUI::OnDestroy() {
    if (subscribed_) InitGame::OnWorldIDSwitchedEvent.Remove(this, &SpawningPresentUI::Destroy);
    subscribed_ = false;
}

} // namespace vellora
