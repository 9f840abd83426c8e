#pragma once
#include "engine/Action.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "ui/buttons/ButtonHandler.h"

namespace vellora {
namespace engine {
class Sprite;
class SpriteRenderer;
} // namespace engine

// The round action button above a station or a character, with an icon.
// Its own SetActive and SetClickFunction also show or hide `container`;
// called through a ButtonHandler they switch the collider only.
//
//   actionButton->SetClickFunction(engine::Bind(this, &CarrierUI::OnCharacterClick), false);
//   actionButton->SetIconSprite(SpriteLoader::GetSpriteByName("bananas_symbol"));
class ActionButtonHelper : public ButtonHandler {
public:
    engine::Ref<engine::GameObject> container;
    engine::Ref<engine::SpriteRenderer> iconSprite;

    using ButtonHandler::SetClickFunction;

    // `container` on or off, then ButtonHandler::SetActive.
    void SetActive(bool active);
    // SetActive(active) first, then the callback.
    void SetClickFunction(engine::Action<> callback, bool active);
    // Shows the sprite unless it is null or the icon shows one of that name.
    void SetIconSprite(const engine::Sprite* sprite);
    // The icon shows nothing.
    void ResetIcon();
};

} // namespace vellora
