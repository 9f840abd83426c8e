#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace vellora {

class CharacterOutfitModel;
class CharacterRig;
class ExpressionConfig;

// Dresses the character rig on the same object from an outfit: clothes,
// hair and its tint, skin tint, mask, glasses, faces and backpack, with one
// initialise of the rig at the end so everything shows together.
//
//   character->GetComponent<CharacterOutfitHandler>()->SetCharacterOutfit(
//       CharactersSpriteCatalog::GetChampionOutfit("tazzo"));
//
// Its template is built by content/characters/CharacterPrefab.cpp.
class CharacterOutfitHandler : public engine::Component {
public:
    // Draws the hair; its colour is the hair tint.
    engine::Ref<engine::GameObject> hairGO;
    engine::Ref<engine::GameObject> backpack;
    // The skin-coloured parts; each takes the skin tint.
    std::vector<engine::Ref<engine::GameObject>> bodyParts;
    engine::Ref<engine::GameObject> speedBoostPanel;
    engine::Ref<engine::ParticleSystem> unlockParticles;

    void SetCharacterOutfit(const CharacterOutfitModel& outfit);

    // The single steps of dressing; init re-initialises the rig right after.
    void SetClothes(std::string_view sheet, bool init);
    void SetHair(std::string_view spriteName, bool init);
    void SetHairColor(std::string_view colorCode);
    void SetSkinColor(std::string_view colorCode);
    // An absent or empty key empties the slot.
    void SetMask(const std::optional<std::string>& spriteName, bool init);
    void SetGlasses(const std::optional<std::string>& spriteName, bool init);
    void SetExpressionConfig(const ExpressionConfig& expressionConfig, bool init);

    // Empties the mask and glasses slots and re-initialises the rig.
    void RemoveAddons();
    void SpeedBoostAnimationIsActive(bool active);
    // At once for a delay of 0, else after it.
    void PlayUnlockParticles(float delay);

    // Writes a face table into the rig's expressions: for each of them the
    // row of its name, part by part, an empty key keeping the rig's sprite.
    static void WriteExpressionConfig(CharacterRig& rig, const ExpressionConfig& expressionConfig, bool init);

private:
    CharacterRig* Rig() const;
    void Init(bool init) const;
};

} // namespace vellora
