#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/characters/CharacterPrefab.h"
#include "content/manifests/SpriteManifests.h"
#include "core/media/SpriteLoader.h"
#include "engine/render/SpriteManifest.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Resources.h"
#include "presentation/characters/CharacterExpressionHandler.h"
#include "presentation/characters/CharacterOutfitHandler.h"
#include "presentation/characters/CharacterRig.h"
#include "presentation/characters/CharactersSpriteCatalog.h"
#include "support/EngineTest.h"

namespace vellora {
namespace {

using engine::Color;
using engine::LogLevel;
using engine::Sprite;
using Style = engine::SpriteArt::Style;
constexpr const char* kTooFew = "Character must have at least 3 basic expressions: Default, Angry and Dead.";

// A character of the game's template, dressed from a small atlas of our own.
class CharacterDressing : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        atlas.Add(SpriteManifests::SinglePictures, "MissingSprite", Style::Missing);
        atlas.Add(SpriteManifests::Character,
                  {"tazzo_hair",    "tazzo_beard",   "zemrod_glasses",   "fulvex_scars",   "fulvex_beard",
                   "fulvex_hair",   "belquin_hair",  "PushedBack",       "short_Torso",    "short_Leg",
                   "f2_eyes_4_m_r", "f2_eyes_4_m_l", "tazzo_eyes_r",     "tazzo_eyebrows", "f2_mouth_1",
                   "f2_mouth_6",    "f2_eyebrows_6", "belquin_eyebrows", "Dead_eyes",      "CollectorBag_default_1"},
                  Style::CharacterPart);
        SpriteLoader::UseManifest(&atlas);
        CharacterPrefab::Register();
        go = engine::Resources::Instantiate("CharacterPrefab");
        rig = go->GetComponent<CharacterRig>();
        outfit = go->GetComponent<CharacterOutfitHandler>();
    }
    void TearDown() override {
        SpriteLoader::UseManifest(nullptr);
        EngineTest::TearDown();
    }

    static const Sprite* Key(const char* name) { return Sprite::Get(name, Style::CharacterPart); }
    const CharacterRig::Expression& Face(const char* name) const {
        for (const auto& e : rig->expressions)
            if (e.name == name) return e;
        throw std::runtime_error(name);
    }
    engine::SpriteRenderer* Renderer(const engine::Ref<engine::GameObject>& part) const {
        return part->GetComponent<engine::SpriteRenderer>();
    }

    engine::SpriteManifest atlas;
    engine::GameObject* go = nullptr;
    CharacterRig* rig = nullptr;
    CharacterOutfitHandler* outfit = nullptr;
};

TEST_F(CharacterDressing, SlotsTintsAndFaces) {
    ASSERT_EQ(rig->expressions.size(), 14u);

    outfit->SetCharacterOutfit(CharactersSpriteCatalog::GetChampionOutfit("tazzo"));
    EXPECT_EQ(rig->hairRenderer->sprite, Key("tazzo_hair"));
    EXPECT_EQ(rig->maskRenderer->sprite, Key("tazzo_beard"));
    EXPECT_EQ(rig->glassesRenderer->sprite, nullptr);
    // Faces: the keys of the table; keys the atlas lacks draw nothing.
    EXPECT_EQ(Face("Default").eyes, Key("tazzo_eyes_r"));
    EXPECT_EQ(Face("Default_2").eyes, nullptr); // "tazzo_eyes_l" is not in this atlas
    EXPECT_EQ(Face("Angry").mouth, Key("f2_mouth_6"));
    EXPECT_EQ(rig->eyesRenderer->sprite, Key("tazzo_eyes_r"));
    // The champion's own hair colours are kept: the tint is white.
    EXPECT_EQ(Renderer(outfit->hairGO)->color, Color::white());

    // "zemrod" wears glasses; "belquin" neither mask nor glasses.
    outfit->SetCharacterOutfit(CharactersSpriteCatalog::GetChampionOutfit("zemrod"));
    EXPECT_EQ(rig->glassesRenderer->sprite, Key("zemrod_glasses"));
    EXPECT_EQ(rig->hairRenderer->sprite, nullptr); // "zemrod_hair" is not in this atlas
    outfit->SetCharacterOutfit(CharactersSpriteCatalog::GetChampionOutfit("belquin"));
    EXPECT_EQ(rig->maskRenderer->sprite, nullptr);
    EXPECT_EQ(rig->glassesRenderer->sprite, nullptr);
    EXPECT_EQ(rig->hairRenderer->sprite, Key("belquin_hair"));

    // "fulvex": scars in the glasses slot and a darker skin on every skin part.
    outfit->SetCharacterOutfit(CharactersSpriteCatalog::GetChampionOutfit("fulvex"));
    EXPECT_EQ(rig->glassesRenderer->sprite, Key("fulvex_scars"));
    EXPECT_EQ(rig->maskRenderer->sprite, Key("fulvex_beard"));
    ASSERT_EQ(outfit->bodyParts.size(), 4u); // head, both hands, thumb
    for (const auto& part : outfit->bodyParts) EXPECT_EQ(Renderer(part)->color, Color::FromBytes(0xA3, 0x6C, 0x31));

    // "palduk" leaves its Angry mouth empty: the rig's sprite stays.
    outfit->SetCharacterOutfit(CharactersSpriteCatalog::GetChampionOutfit("tazzo"));
    outfit->SetCharacterOutfit(CharactersSpriteCatalog::GetChampionOutfit("palduk"));
    EXPECT_EQ(Face("Angry").mouth, Key("f2_mouth_6"));
    EXPECT_EQ(Face("Default").mouth, nullptr); // "palduk_mouth" is not in this atlas

    // A colour that is no colour code changes nothing.
    outfit->SetHairColor("#3D2828");
    outfit->SetHairColor("brownish");
    outfit->SetSkinColor("#12345");
    EXPECT_EQ(Renderer(outfit->hairGO)->color, Color::FromBytes(0x3D, 0x28, 0x28));
    EXPECT_EQ(Renderer(outfit->bodyParts[0])->color, Color::FromBytes(0xFF, 0xBE, 0x78)); // palduk's

    // Back to the pool: mask and glasses go, the rest stays.
    outfit->SetCharacterOutfit(CharactersSpriteCatalog::GetChampionOutfit("fulvex"));
    outfit->RemoveAddons();
    EXPECT_EQ(rig->maskRenderer->sprite, nullptr);
    EXPECT_EQ(rig->glassesRenderer->sprite, nullptr);
    EXPECT_EQ(rig->hairRenderer->sprite, Key("fulvex_hair"));
    EXPECT_EQ(Renderer(outfit->bodyParts[1])->color, Color::FromBytes(0xA3, 0x6C, 0x31));
}

TEST_F(CharacterDressing, ClothesByPartAndOneInitialiseAtTheEnd) {
    // A sheet with only two parts: the other slots are drawn empty.
    outfit->SetClothes("short", true);
    EXPECT_EQ(rig->baseOutfitName, "short");
    EXPECT_EQ(rig->clothes, (std::vector<const Sprite*>{Key("short_Leg"), Key("short_Torso")}));
    int drawn = 0;
    for (const CharacterRig::ClothesSlot& slot : rig->clothesSlots) {
        const Sprite* expected = slot.part == "Torso" ? Key("short_Torso")
                                 : slot.part == "Leg" ? Key("short_Leg")
                                                      : nullptr;
        EXPECT_EQ(slot.renderer->sprite, expected) << slot.part;
        drawn += slot.renderer->sprite != nullptr;
    }
    EXPECT_EQ(drawn, 3); // the torso and both legs
    // The backpack comes and goes with the outfit.
    outfit->SetCharacterOutfit(CharactersSpriteCatalog::GetCarrierOutfit(1, CarrierVariant::Export));
    EXPECT_EQ(Renderer(outfit->backpack)->sprite, Key("CollectorBag_default_1"));
    EXPECT_TRUE(rig->clothes.empty()); // "carrier_person_1" is not in this atlas
    outfit->SetCharacterOutfit(CharactersSpriteCatalog::GetChampionOutfit("tazzo"));
    EXPECT_EQ(Renderer(outfit->backpack)->sprite, nullptr);

    // The rig is initialised once per dressing: a rig of two expressions
    // complains each time it is.
    rig->expressions.resize(2);
    outfit->SetCharacterOutfit(CharactersSpriteCatalog::GetChampionOutfit("tazzo"));
    EXPECT_EQ(logs().Count(kTooFew, LogLevel::Error), 1);
    // Rig expressions without a face type are skipped with an error.
    rig->expressions.push_back({"Grinning", nullptr, nullptr, nullptr});
    outfit->SetExpressionConfig(*CharactersSpriteCatalog::GetChampionOutfit("tazzo").ExpressionConfig, false);
    EXPECT_EQ(logs().Count("Enum not parsable from string: Grinning", LogLevel::Error), 1);
}

TEST_F(CharacterDressing, TheRigShowsExpressionsByName) {
    outfit->SetCharacterOutfit(CharactersSpriteCatalog::GetChampionOutfit("tazzo"));
    const Sprite* eyes = rig->eyesRenderer->sprite;
    rig->SetExpression("Angry", false);
    EXPECT_EQ(rig->expression, "Angry");
    EXPECT_EQ(rig->mouthRenderer->sprite, Key("f2_mouth_6"));
    EXPECT_EQ(rig->eyesRenderer->sprite, eyes); // kept
    rig->SetExpression("Dead", true);
    EXPECT_EQ(rig->eyesRenderer->sprite, Key("Dead_eyes"));
    // Names are exact; an unknown one changes nothing.
    rig->SetExpression("angry", true);
    rig->SetExpression("Sneezing", true);
    EXPECT_EQ(rig->expression, "Dead");
    EXPECT_EQ(rig->eyesRenderer->sprite, Key("Dead_eyes"));
    // Fewer than three expressions: refused.
    rig->expressions.resize(2);
    rig->SetExpression("Default", true);
    EXPECT_EQ(logs().Count(kTooFew, LogLevel::Error), 1);
    EXPECT_EQ(rig->expression, "Dead");
    // The megaphone only when asked.
    EXPECT_FALSE(rig->megafon->activeSelf());
    rig->MegafonIsActive(true);
    EXPECT_TRUE(rig->megafon->activeSelf());
    // The speed-boost glow and the unlock sparkle, when asked.
    EXPECT_FALSE(outfit->speedBoostPanel->activeSelf());
    outfit->SpeedBoostAnimationIsActive(true);
    EXPECT_TRUE(outfit->speedBoostPanel->activeSelf());
    outfit->PlayUnlockParticles(0.5f);
    RunFor(0.4);
    EXPECT_FALSE(outfit->unlockParticles->isPlaying());
    RunFor(0.2);
    EXPECT_TRUE(outfit->unlockParticles->isPlaying());
}

TEST_F(CharacterDressing, FacesWrittenOneByOneAndALookAtThePlayer) {
    auto* expression = go->GetComponent<CharacterExpressionHandler>();
    // A Default face also looks at the player as "Default_2"; unlike
    // dressing, an empty key draws nothing.
    expression->SetExpression(ExpressionModel(ExpressionModel::ExpressionType::Default, "f2_eyes_4_m_r", "",
                                              "f2_mouth_1", std::nullopt),
                              true);
    EXPECT_EQ(Face("Default").eyes, Key("f2_eyes_4_m_r"));
    EXPECT_EQ(Face("Default").eyebrows, nullptr);
    EXPECT_EQ(Face("Default_2").eyes, Key("f2_eyes_4_m_l"));
    EXPECT_EQ(Face("Default_2").mouth, Key("f2_mouth_1"));
    EXPECT_FALSE(logs().Contains("Expression was not set"));
    rig->expressions.resize(3); // Default, Default_2, Angry
    expression->SetExpression(ExpressionModel(ExpressionModel::ExpressionType::Sad, "x", "y", "z", std::nullopt),
                              false);
    EXPECT_EQ(logs().Count(" ! Expression was not set: Sad", LogLevel::Warning), 1);

    expression->LookAtUser(2.5f);
    EXPECT_EQ(rig->expression, "Default_2");
    EXPECT_EQ(expression->emotionSteps.size(), 1u);
    RunFor(2.4);
    EXPECT_EQ(rig->expression, "Default_2");
    RunFor(0.2);
    EXPECT_EQ(rig->expression, "Default");
    // Without a duration it keeps looking.
    expression->LookAtUser(0.0f);
    RunFor(5.0);
    EXPECT_EQ(rig->expression, "Default_2");
    // Steps that are over do not pile up.
    expression->LookAtUser(1.0f);
    EXPECT_EQ(expression->emotionSteps.size(), 1u);
}

} // namespace
} // namespace vellora
