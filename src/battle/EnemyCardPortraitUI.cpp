/*
 * Builds the portrait by switching each face part on or off by its name and giving the visible
 * ones their picture. Eyes, eyebrows, mouth and nose come from the expression, the rest from the
 * outfit itself.
 */
#include "battle/EnemyCardPortraitUI.h"

#include <optional>
#include <string>

#include "core/media/SpriteLoader.h"
#include "engine/ui/Image.h"
#include "presentation/characters/CharacterOutfitModel.h"
#include "presentation/characters/ExpressionConfig.h"

namespace vellora {
namespace {

using Name = std::optional<std::string>;

void Part(engine::GameObject* part, const Name& name, std::string_view prefix) {
    if (!part) return;
    // An empty name counts like a missing one, so the part is hidden and no sprite is looked up.
    const bool present = name && !name->empty();
    part->SetActive(present);
    if (!present) return;
    auto* image = part->GetComponent<engine::Image>();
    if (!image) return;
    if (const engine::Sprite* sprite = SpriteLoader::GetSpriteByName(std::string(prefix) + *name, true))
        image->sprite = sprite;
}

} // namespace

void EnemyCardPortraitUI::SetEnemy(const CharacterOutfitModel& outfit) {
    // Without a config or a matching expression, the four expression parts are hidden, while
    // glasses, mask and hair still show.
    const ExpressionModel* face =
        outfit.ExpressionConfig ? outfit.ExpressionConfig->GetExpressionByName("EnemyPortrait") : nullptr;
    Part(eyes.get(), face ? face->Eyes : std::nullopt, "");
    Part(eyebrows.get(), face ? face->EyeBrows : std::nullopt, "");
    Part(glasses.get(), outfit.Glasses, "");
    Part(mouth.get(), face ? face->Mouth : std::nullopt, "");
    Part(beard.get(), outfit.Mask, "portrait_");
    Part(hair.get(), outfit.Hair, "portrait_");
    Part(nose.get(), face ? face->Nose : std::nullopt, "");
}

void EnemyCardPortraitUI::SetActive(bool active) {
    if (container) container->SetActive(active);
}

} // namespace vellora
