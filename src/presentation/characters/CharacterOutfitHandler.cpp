/*
 * Turns the keys and colour codes of an outfit into sprites and tints. Clothes, hair, mask,
 * glasses and faces are written into the CharacterRig and wait for its Initialize; tints and the
 * backpack go straight to sprite renderers and need no such call. Setters with an init flag can
 * therefore be chained with false and closed by one Initialize, as SetCharacterOutfit and
 * RemoveAddons do. A missing rig or renderer makes its step do nothing.
 */
#include "presentation/characters/CharacterOutfitHandler.h"

#include "core/media/SpriteLoader.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/RichText.h"
#include "presentation/characters/CharacterOutfitModel.h"
#include "presentation/characters/CharacterRig.h"
#include "presentation/characters/ExpressionConfig.h"

namespace vellora {
namespace {

// Gives nothing for a code that cannot be parsed; the tint setters then keep the colour already
// shown.
std::optional<engine::Color> ParseColor(std::string_view code) {
    const std::optional<engine::Rgba8> c = engine::RichText::ParseColor(code);
    if (!c) return std::nullopt;
    return engine::Color::FromBytes(c->r, c->g, c->b, c->a);
}

engine::SpriteRenderer* RendererOf(const engine::Ref<engine::GameObject>& go) {
    return go ? go->GetComponent<engine::SpriteRenderer>() : nullptr;
}

// The atlas sprite of a key; an absent key finds nothing.
const engine::Sprite* Find(const std::optional<std::string>& key) {
    return key ? SpriteLoader::GetOutfitSprite(*key) : nullptr;
}

} // namespace

CharacterRig* CharacterOutfitHandler::Rig() const { return GetComponent<CharacterRig>(); }

void CharacterOutfitHandler::Init(bool init) const {
    if (!init) return;
    if (CharacterRig* rig = Rig()) rig->Initialize();
}

// Absent fields act in two ways. Without clothes, hair, tints or a face table the previous ones
// stay, while an absent mask, glasses or backpack is cleared. A character in glasses, dressed in
// an outfit that has only clothes, loses the glasses but keeps its hair.
void CharacterOutfitHandler::SetCharacterOutfit(const CharacterOutfitModel& outfit) {
    if (outfit.Clothes) SetClothes(*outfit.Clothes, false);
    if (outfit.Hair) SetHair(*outfit.Hair, false);
    if (outfit.HairColor) SetHairColor(*outfit.HairColor);
    if (outfit.SkinColor) SetSkinColor(*outfit.SkinColor);
    SetMask(outfit.Mask, false);
    SetGlasses(outfit.Glasses, false);
    if (outfit.ExpressionConfig) SetExpressionConfig(*outfit.ExpressionConfig, false);
    if (engine::SpriteRenderer* bag = RendererOf(backpack)) bag->sprite = Find(outfit.Backpack);
    if (CharacterRig* rig = Rig()) rig->Initialize();
}

void CharacterOutfitHandler::SetClothes(std::string_view sheet, bool init) {
    CharacterRig* rig = Rig();
    if (!rig) return;
    std::vector<const engine::Sprite*> parts;
    // A sheet "chef" is looked up as "chef_" plus each part name. Parts without a sprite are left
    // out, so the list can be shorter than PartNames and its positions need not match.
    for (std::string_view part : CharacterRig::PartNames)
        if (const engine::Sprite* sprite = SpriteLoader::GetOutfitSprite(std::string(sheet) + "_" + std::string(part)))
            parts.push_back(sprite);
    rig->baseOutfitName = sheet;
    // The whole list is replaced, so no part of the former sheet stays, even when the new one has
    // no sprites.
    rig->clothes = std::move(parts);
    Init(init);
}

void CharacterOutfitHandler::SetHair(std::string_view spriteName, bool init) {
    if (CharacterRig* rig = Rig()) rig->hair = SpriteLoader::GetOutfitSprite(spriteName);
    Init(init);
}

void CharacterOutfitHandler::SetHairColor(std::string_view colorCode) {
    const std::optional<engine::Color> color = ParseColor(colorCode);
    if (!color) return;
    if (engine::SpriteRenderer* hair = RendererOf(hairGO)) hair->color = *color;
}

void CharacterOutfitHandler::SetSkinColor(std::string_view colorCode) {
    const std::optional<engine::Color> color = ParseColor(colorCode);
    if (!color) return;
    // Parts that are null or have no renderer are passed over and the rest still take the tint.
    for (const engine::Ref<engine::GameObject>& part : bodyParts)
        if (engine::SpriteRenderer* skin = RendererOf(part)) skin->color = *color;
}

void CharacterOutfitHandler::SetMask(const std::optional<std::string>& spriteName, bool init) {
    if (CharacterRig* rig = Rig()) rig->mask = Find(spriteName);
    Init(init);
}

void CharacterOutfitHandler::SetGlasses(const std::optional<std::string>& spriteName, bool init) {
    if (CharacterRig* rig = Rig()) rig->glasses = Find(spriteName);
    Init(init);
}

void CharacterOutfitHandler::SetExpressionConfig(const ExpressionConfig& expressionConfig, bool init) {
    if (CharacterRig* rig = Rig()) WriteExpressionConfig(*rig, expressionConfig, init);
}

// Static and given its rig, so it can be used without an outfit handler. The loop runs over the
// rig's expressions: a row whose name the rig lacks is ignored, and an expression without a row
// keeps its sprites.
void CharacterOutfitHandler::WriteExpressionConfig(CharacterRig& rig, const ExpressionConfig& expressionConfig,
                                                   bool init) {
    for (CharacterRig::Expression& expression : rig.expressions) {
        const ExpressionModel* model = expressionConfig.GetExpressionByName(expression.name);
        if (!model) continue;
        auto write = [](const std::optional<std::string>& key, const engine::Sprite*& sprite) {
            // Only an absent or empty key keeps the old sprite; for any other key the lookup's
            // result is stored, even if it is null.
            if (key && !key->empty()) sprite = SpriteLoader::GetOutfitSprite(*key);
        };
        write(model->Eyes, expression.eyes);
        write(model->EyeBrows, expression.eyebrows);
        write(model->Mouth, expression.mouth);
        // Runs once for each expression that found its row, and not at all when none did.
        if (init) rig.Initialize();
    }
}

void CharacterOutfitHandler::RemoveAddons() {
    SetMask(std::nullopt, false);
    SetGlasses(std::nullopt, false);
    if (CharacterRig* rig = Rig()) rig->Initialize();
}

void CharacterOutfitHandler::SpeedBoostAnimationIsActive(bool active) {
    if (speedBoostPanel) speedBoostPanel->SetActive(active);
}

void CharacterOutfitHandler::PlayUnlockParticles(float delay) {
    if (!unlockParticles) return;
    if (delay == 0.0f) {
        unlockParticles->Play();
        return;
    }
    // The delayed call captures its own reference instead of this handler, and tests it again when
    // the delay is over because the particles may be gone by then.
    engine::Ref<engine::ParticleSystem> particles = unlockParticles;
    Invoke(
        [particles] {
            if (particles) particles->Play();
        },
        delay);
}

} // namespace vellora
