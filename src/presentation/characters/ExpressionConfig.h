#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/OrderedMap.h"
#include "presentation/characters/ExpressionModel.h"

namespace vellora {

// An outfit's face table: all fourteen faces with their sprite keys. Every
// table starts from its own fresh copy of the default table, takes the
// outfit's overrides and then, with the rules on, derives the dependent faces
// (looking at the player, excited, whistling and sleepy, sad and annoyed, the
// enemy portrait) from its Default face. Fixed once built.
//
//   ExpressionConfig carrier(ExpressionModel::ExpressionType::Default, "f2_eyes_2_m_l", "f2_eyebrows_6",
//                            "f2_mouth_1", std::nullopt, true);
//   const ExpressionModel* face = carrier.GetExpressionByName("Excited");
class ExpressionConfig {
public:
    using ExpressionType = ExpressionModel::ExpressionType;
    using Key = ExpressionModel::Key;

    // One override of the row of `expressionType` (absent keys stay).
    ExpressionConfig(ExpressionType expressionType, Key eyes, Key eyeBrows, Key mouth, Key nose, bool apply_rules);
    // Overrides in list order; a later one of the same type wins part by part.
    ExpressionConfig(const std::vector<ExpressionModel>& expressions, bool apply_rules);

    // The row of the type with exactly that name; nothing, with an error in
    // the log, for a name that is no type or a type without a row.
    const ExpressionModel* GetExpressionByName(std::string_view expressionTypeName) const;

    engine::OrderedMap<ExpressionType, ExpressionModel> expressions;
    // Default mouth -> the mouth of the excited faces, of the whistling and
    // sleepy faces, and of the sad and annoyed faces.
    engine::OrderedMap<std::string, std::string> excitedMouthsMapping;
    engine::OrderedMap<std::string, std::string> whistlingMouthsMapping;
    engine::OrderedMap<std::string, std::string> sadMouthsMapping;

    // The eyes key turned to look at the player: its last character becomes
    // "l" ("f2_eyes_1_m_r" -> "f2_eyes_1_m_l"); an empty key stays empty.
    static std::string TransformToLeftLookingEyes(const std::string& rightLookingEyes);

private:
    ExpressionConfig();
    void Override(const ExpressionModel& model);
    void ApplyExpressionRules();
    void AdjustDefault2toDefault();
    void AdjustExcitedExpressionToDefault();
    void AdjustExcited2toExcited();
    void AdjustWhistlingToDefault();
    void AdjustSadToDefault();
    void AdjustEnemyPortraitToDefault();
    ExpressionModel* Row(ExpressionType type) { return expressions.Find(type); }

    static bool Empty(const Key& text) { return !text || text->empty(); }
};

} // namespace vellora
