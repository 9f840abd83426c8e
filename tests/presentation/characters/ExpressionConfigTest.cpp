#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "presentation/characters/CharactersSpriteCatalog.h"
#include "presentation/characters/ExpressionConfig.h"
#include "support/EngineTest.h"

namespace vellora {
namespace {

using T = ExpressionModel::ExpressionType;
using Key = ExpressionModel::Key;
using engine::LogLevel;

class ExpressionConfigTest : public test::EngineTest {};

struct Face {
    Key eyes, eyeBrows, mouth, nose;
};

Face Of(const ExpressionConfig& config, T type) {
    const ExpressionModel* row = config.expressions.Find(type);
    if (!row) return {};
    return {row->Eyes, row->EyeBrows, row->Mouth, row->Nose};
}

void ExpectFace(const ExpressionConfig& config, T type, Key eyes, Key eyeBrows, Key mouth, Key nose = std::nullopt) {
    SCOPED_TRACE(std::string(ExpressionModel::TypeName(type)));
    const Face f = Of(config, type);
    EXPECT_EQ(f.eyes, eyes);
    EXPECT_EQ(f.eyeBrows, eyeBrows);
    EXPECT_EQ(f.mouth, mouth);
    EXPECT_EQ(f.nose, nose);
}

ExpressionConfig Single(Key eyes, Key eyeBrows, Key mouth) {
    return ExpressionConfig(T::Default, std::move(eyes), std::move(eyeBrows), std::move(mouth), std::nullopt, true);
}

TEST_F(ExpressionConfigTest, TheCarrierFaceTable) {
    const ExpressionConfig& c =
        *CharactersSpriteCatalog::GetCarrierOutfit(1, CarrierVariant::Delivery).ExpressionConfig;
    EXPECT_EQ(c.expressions.size(), 14u);
    ExpectFace(c, T::Default, "f2_eyes_2_m_l", "f2_eyebrows_6", "f2_mouth_1");
    ExpectFace(c, T::Default_2, "f2_eyes_2_m_l", "f2_eyebrows_6", "f2_mouth_1");
    ExpectFace(c, T::Excited, "f2_eyes_2_m_l", "f2_eyebrows_4", "f2_mouth_1");
    ExpectFace(c, T::Excited_2, "f2_eyes_2_m_l", "f2_eyebrows_4", "f2_mouth_1");
    // Mouth 1 is in none of the maps: the default rows stay.
    ExpectFace(c, T::Whistle, "f2_eyes_100", "", "f2_mouth_4");
    ExpectFace(c, T::Sleepy, "f2_eyes_100", "", "f2_mouth_3");
    ExpectFace(c, T::Sad, "f2_eyes_1_m_r", "f2_eyebrows_4", "f2_mouth_5");
    ExpectFace(c, T::Annoyed, "Annoyed_eyes", "", "f2_mouth_5");
    ExpectFace(c, T::Angry, "f2_eyes_1_m_r", "f2_eyebrows_6", "f2_mouth_6");
    ExpectFace(c, T::Dead, "Dead_eyes", "f2_eyebrows_1", "Dead_mouth");
    for (T type : {T::Hearts, T::Sigh, T::InLove}) ExpectFace(c, type, "f2_eyes_1_m_r", "f2_eyebrows_1", "f2_mouth_9");
    ExpectFace(c, T::EnemyPortrait, "portrait_f2_eyes_2_m_l", "portrait_f2_eyebrows_6", "portrait_f2_mouth_1");
}

TEST_F(ExpressionConfigTest, RulesDeriveFromTheDefaultFace) {
    // Eyes already looking left stay as they are.
    EXPECT_EQ(Of(Single("f2_eyes_50_f_l", "f2_eyebrows_4", "f2_mouth_1"), T::Default_2).eyes, "f2_eyes_50_f_l");
    // Right-looking eyes turn left for both faces that look at the player.
    const ExpressionConfig tazzo = Single("tazzo_eyes_r", "tazzo_eyebrows", "f2_mouth_24");
    EXPECT_EQ(Of(tazzo, T::Default_2).eyes, "tazzo_eyes_l");
    EXPECT_EQ(Of(tazzo, T::Excited_2).eyes, "tazzo_eyes_l");
    // An excited mouth from the map, for both excited faces.
    EXPECT_EQ(Of(tazzo, T::Excited).mouth, "f2_mouth_10");
    EXPECT_EQ(Of(tazzo, T::Excited_2).mouth, "f2_mouth_10");

    // Default mouth 9 gives the whistling, sleepy, sad and annoyed mouths;
    // any other leaves their default rows.
    const ExpressionConfig nine({ExpressionModel(T::Default, "f2_eyes_1_m_r", std::nullopt, std::nullopt,
                                                 std::nullopt)},
                                true);
    EXPECT_EQ(Of(nine, T::Whistle).mouth, "f2_mouth_25");
    EXPECT_EQ(Of(nine, T::Sleepy).mouth, "f2_mouth_25");
    EXPECT_EQ(Of(nine, T::Sad).mouth, "f2_mouth_26");
    EXPECT_EQ(Of(nine, T::Annoyed).mouth, "f2_mouth_26");
    EXPECT_EQ(Of(tazzo, T::Whistle).mouth, "f2_mouth_4");
    EXPECT_EQ(Of(tazzo, T::Sleepy).mouth, "f2_mouth_3");
    EXPECT_EQ(Of(tazzo, T::Sad).mouth, "f2_mouth_5");
    EXPECT_EQ(Of(tazzo, T::Annoyed).mouth, "f2_mouth_5");

    // Without the rules only the override changes.
    const ExpressionConfig plain(T::Default, "tazzo_eyes_r", std::nullopt, std::nullopt, std::nullopt, false);
    ExpectFace(plain, T::Default, "tazzo_eyes_r", "f2_eyebrows_1", "f2_mouth_9");
    ExpectFace(plain, T::Default_2, "f2_eyes_1_m_r", "f2_eyebrows_1", "f2_mouth_9");
    ExpectFace(plain, T::EnemyPortrait, "", "", "");

    // Empty default eyes have no last character to turn: they stay empty,
    // and the portrait keeps its own empty eyes.
    const ExpressionConfig blank = Single("", "f2_eyebrows_6", "f2_mouth_1");
    EXPECT_EQ(Of(blank, T::Default_2).eyes, "");
    EXPECT_EQ(Of(blank, T::Excited_2).eyes, "");
    ExpectFace(blank, T::EnemyPortrait, "", "portrait_f2_eyebrows_6", "portrait_f2_mouth_1");
}

TEST_F(ExpressionConfigTest, OutfitOverridesAndThePortrait) {
    // "palduk": the empty Angry mouth overrides (the rig keeps its own), the
    // absent eyebrows keep the default table's.
    const ExpressionConfig& palduk = *CharactersSpriteCatalog::GetChampionOutfit("palduk").ExpressionConfig;
    ExpectFace(palduk, T::Angry, "f2_eyes_4_m_r", "f2_eyebrows_6", "");
    ExpectFace(palduk, T::Default, "f2_eyes_4_m_r", "f2_eyebrows_1", "palduk_mouth");

    ExpectFace(*CharactersSpriteCatalog::GetEnemyOutfit(2).ExpressionConfig, T::EnemyPortrait, "portrait_f2_eyes_1_m_r",
               "portrait_f2_eyebrows_6", "portrait_f2_mouth_2", "portrait_nose_2");
    ExpectFace(*CharactersSpriteCatalog::GetEnemyOutfit(1).ExpressionConfig, T::EnemyPortrait, "portrait_f2_eyes_2_m_r",
               "portrait_f2_eyebrows_6", "portrait_f2_mouth_1");

    // A later override of the same type wins part by part.
    const ExpressionConfig twice({ExpressionModel(T::Angry, "a_eyes", "a_brows", std::nullopt, std::nullopt),
                                  ExpressionModel(T::Angry, std::nullopt, "b_brows", "b_mouth", std::nullopt)},
                                 true);
    ExpectFace(twice, T::Angry, "a_eyes", "b_brows", "b_mouth");
}

TEST_F(ExpressionConfigTest, LookupByNameAndIndependentTables) {
    const ExpressionConfig c = Single("f2_eyes_2_m_r", "f2_eyebrows_6", "f2_mouth_1");
    const ExpressionModel* row = c.GetExpressionByName("Default_2");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row, c.expressions.Find(T::Default_2)); // the table's own row
    EXPECT_EQ(row->Eyes, "f2_eyes_2_m_l");
    EXPECT_EQ(c.GetExpressionByName("default_2"), nullptr);
    EXPECT_EQ(logs().Count("Enum not parsable from string: default_2", LogLevel::Error), 1);

    // Every table owns its rows and maps.
    ExpressionConfig a = Single("f2_eyes_2_m_r", "f2_eyebrows_6", "f2_mouth_1");
    const ExpressionConfig b = Single("f2_eyes_2_m_r", "f2_eyebrows_6", "f2_mouth_1");
    a.expressions.Find(T::Sad)->Mouth = "changed";
    a.sadMouthsMapping.Clear();
    EXPECT_EQ(Of(b, T::Sad).mouth, "f2_mouth_5");
    EXPECT_EQ(b.sadMouthsMapping.size(), 1u);
}

} // namespace
} // namespace vellora
