/*
 * Puts a tutorial speaker's face on the portrait: each overload asks TutorialCharacterCatalog for
 * the sprite keys, and SetSprite loads them into the matching part's Image.
 */
#include "progression/tutorial/TutorialCharacterUI.h"

#include <string_view>

#include "core/LogHelper.h"
#include "core/media/SpriteLoader.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "progression/tutorial/TutorialCharacterCatalog.h"

namespace vellora {
namespace {

// A part that is unset or has no Image is passed over, so a portrait may lack parts.
void SetSprite(engine::GameObject* part, std::string_view key) {
    if (!part) return;
    if (auto* image = part->GetComponent<engine::Image>()) image->sprite = SpriteLoader::GetSpriteByName(key, false);
}

} // namespace

void TutorialCharacterUI::SetExpression(TutorialCoolGuyExpressions expression, bool armShowing) {
    LogHelper::Log("Setting Cool Guy Expression");
    const auto sprites = TutorialCharacterCatalog::GetCoolGuySprites(expression, armShowing);
    // The cool guy's sprites have no hat key, so the hat is emptied and switched off here instead
    // of going through SetSprite.
    if (hat) {
        if (auto* image = hat->GetComponent<engine::Image>()) image->sprite = nullptr;
        hat->SetActive(false);
    }
    SetSprite(head.get(), sprites.head);
    SetSprite(body.get(), sprites.body);
    SetSprite(arm.get(), sprites.arm);
}

void TutorialCharacterUI::SetExpression(TutorialRichGuyExpressions expression, bool armShowing) {
    LogHelper::Log("Setting Rich Guy Expression");
    const auto sprites = TutorialCharacterCatalog::GetRichGuySprites(expression, armShowing);
    SetSprite(hat.get(), sprites.hat);
    SetSprite(head.get(), sprites.head);
    SetSprite(body.get(), sprites.body);
    SetSprite(arm.get(), sprites.arm);
}

} // namespace vellora
