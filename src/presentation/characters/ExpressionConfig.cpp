/*
 * Builds a table of sprite keys for a character's faces in three layers: built-in defaults, then
 * the caller's overrides, then rules that rewrite dependent faces from the Default row. Both
 * public constructors delegate to the private one, so the rows and the mouth mappings exist before
 * Override or a rule looks them up. The rules run last and read Default as the overrides left it,
 * so they can replace a key that an override gave a dependent face. Later lookups go by type name
 * and hand out a pointer into this table.
 */
#include "presentation/characters/ExpressionConfig.h"

#include "core/LogHelper.h"

namespace vellora {

ExpressionConfig::ExpressionConfig() {
    using T = ExpressionType;
    struct Row {
        T type;
        const char* eyes;
        const char* eyeBrows;
        const char* mouth;
    };
    // An empty text is a key that is present, while the nose is passed as nullopt below and so is
    // absent in these rows. EnemyPortrait has no sprites until an override or
    // AdjustEnemyPortraitToDefault fills it.
    static constexpr Row kDefaults[] = {
        {T::Default, "f2_eyes_1_m_r", "f2_eyebrows_1", "f2_mouth_9"},
        {T::Default_2, "f2_eyes_1_m_r", "f2_eyebrows_1", "f2_mouth_9"},
        {T::Excited, "f2_eyes_1_m_r", "f2_eyebrows_1", "f2_mouth_9"},
        {T::Excited_2, "f2_eyes_1_m_r", "f2_eyebrows_1", "f2_mouth_9"},
        {T::Sleepy, "f2_eyes_100", "", "f2_mouth_3"},
        {T::Whistle, "f2_eyes_100", "", "f2_mouth_4"},
        {T::Sad, "f2_eyes_1_m_r", "f2_eyebrows_4", "f2_mouth_5"},
        {T::Annoyed, "Annoyed_eyes", "", "f2_mouth_5"},
        {T::Dead, "Dead_eyes", "f2_eyebrows_1", "Dead_mouth"},
        {T::Angry, "f2_eyes_1_m_r", "f2_eyebrows_6", "f2_mouth_6"},
        {T::Hearts, "f2_eyes_1_m_r", "f2_eyebrows_1", "f2_mouth_9"},
        {T::Sigh, "f2_eyes_1_m_r", "f2_eyebrows_1", "f2_mouth_9"},
        {T::InLove, "f2_eyes_1_m_r", "f2_eyebrows_1", "f2_mouth_9"},
        {T::EnemyPortrait, "", "", ""},
    };
    for (const Row& r : kDefaults)
        expressions.Add(r.type, ExpressionModel(r.type, r.eyes, r.eyeBrows, r.mouth, std::nullopt));
    // What happens to a Default mouth without an entry is up to the rule that looks it up: Excited
    // takes the Default mouth itself, the whistling and sad rules leave their rows alone.
    excitedMouthsMapping.Add("f2_mouth_24", "f2_mouth_10");
    excitedMouthsMapping.Add("f2_mouth_23", "f2_mouth_12");
    excitedMouthsMapping.Add("f2_mouth_22", "f2_mouth_15");
    excitedMouthsMapping.Add("f2_mouth_21", "f2_mouth_17");
    whistlingMouthsMapping.Add("f2_mouth_9", "f2_mouth_25");
    sadMouthsMapping.Add("f2_mouth_9", "f2_mouth_26");
}

ExpressionConfig::ExpressionConfig(ExpressionType expressionType, Key eyes, Key eyeBrows, Key mouth, Key nose,
                                   bool apply_rules)
    : ExpressionConfig() {
    Override(ExpressionModel(expressionType, std::move(eyes), std::move(eyeBrows), std::move(mouth), std::move(nose)));
    if (apply_rules) ApplyExpressionRules();
}

ExpressionConfig::ExpressionConfig(const std::vector<ExpressionModel>& overrides, bool apply_rules)
    : ExpressionConfig() {
    for (const ExpressionModel& model : overrides) Override(model);
    if (apply_rules) ApplyExpressionRules();
}

void ExpressionConfig::Override(const ExpressionModel& model) {
    ExpressionModel* row = Row(model.expressionType);
    // A type without a row is skipped: an override changes parts of a face but never adds one.
    if (!row) return;
    // The test is for a present key, not for text, so an override of "" does blank the part.
    if (model.Eyes) row->Eyes = model.Eyes;
    if (model.EyeBrows) row->EyeBrows = model.EyeBrows;
    if (model.Mouth) row->Mouth = model.Mouth;
    if (model.Nose) row->Nose = model.Nose;
}

const ExpressionModel* ExpressionConfig::GetExpressionByName(std::string_view expressionTypeName) const {
    const std::optional<ExpressionType> type = ExpressionModel::ParseType(expressionTypeName);
    if (!type) {
        LogHelper::LogError("Enum not parsable from string: " + std::string(expressionTypeName));
        return nullptr;
    }
    // The result points into this config's own map, so it must not be kept longer than the config.
    if (const ExpressionModel* row = expressions.Find(*type)) return row;
    LogHelper::LogError("ExpressionType not defined: " + std::string(expressionTypeName));
    return nullptr;
}

void ExpressionConfig::ApplyExpressionRules() {
    AdjustDefault2toDefault();
    AdjustExcitedExpressionToDefault();
    // Has to follow the Excited rule, because Excited_2 copies the finished Excited row. The other
    // rules read Default, which no rule writes.
    AdjustExcited2toExcited();
    AdjustWhistlingToDefault();
    AdjustSadToDefault();
    AdjustEnemyPortraitToDefault();
}

void ExpressionConfig::AdjustDefault2toDefault() {
    const ExpressionModel* def = Row(ExpressionType::Default);
    ExpressionModel* def2 = Row(ExpressionType::Default_2);
    if (!def || !def2) return;
    def2->Eyes = TransformToLeftLookingEyes(def->Eyes.value_or(""));
    def2->Mouth = def->Mouth;
    def2->EyeBrows = def->EyeBrows;
}

void ExpressionConfig::AdjustExcitedExpressionToDefault() {
    const ExpressionModel* def = Row(ExpressionType::Default);
    ExpressionModel* excited = Row(ExpressionType::Excited);
    if (!def || !excited) return;
    excited->Eyes = def->Eyes;
    // The brows are fixed here, whatever Default or an override of Excited says.
    excited->EyeBrows = "f2_eyebrows_4";
    // A Default mouth of "f2_mouth_24" gives "f2_mouth_10"; "f2_mouth_9" has no entry and is taken
    // over unchanged.
    const std::string* mapped = def->Mouth ? excitedMouthsMapping.Find(*def->Mouth) : nullptr;
    excited->Mouth = mapped ? Key(*mapped) : def->Mouth;
}

void ExpressionConfig::AdjustExcited2toExcited() {
    const ExpressionModel* excited = Row(ExpressionType::Excited);
    ExpressionModel* excited2 = Row(ExpressionType::Excited_2);
    if (!excited || !excited2) return;
    excited2->Eyes = TransformToLeftLookingEyes(excited->Eyes.value_or(""));
    excited2->Mouth = excited->Mouth;
    excited2->EyeBrows = excited->EyeBrows;
}

void ExpressionConfig::AdjustWhistlingToDefault() {
    const ExpressionModel* def = Row(ExpressionType::Default);
    ExpressionModel* whistle = Row(ExpressionType::Whistle);
    ExpressionModel* sleepy = Row(ExpressionType::Sleepy);
    if (!def || !whistle || !sleepy || !def->Mouth) return;
    // With "f2_mouth_9" on Default both faces get "f2_mouth_25", replacing the table's
    // "f2_mouth_4" and "f2_mouth_3"; with another mouth they keep their own.
    if (const std::string* mouth = whistlingMouthsMapping.Find(*def->Mouth)) whistle->Mouth = sleepy->Mouth = *mouth;
}

void ExpressionConfig::AdjustSadToDefault() {
    const ExpressionModel* def = Row(ExpressionType::Default);
    ExpressionModel* sad = Row(ExpressionType::Sad);
    ExpressionModel* annoyed = Row(ExpressionType::Annoyed);
    if (!def || !sad || !annoyed || !def->Mouth) return;
    if (const std::string* mouth = sadMouthsMapping.Find(*def->Mouth)) sad->Mouth = annoyed->Mouth = *mouth;
}

void ExpressionConfig::AdjustEnemyPortraitToDefault() {
    const ExpressionModel* def = Row(ExpressionType::Default);
    ExpressionModel* portrait = Row(ExpressionType::EnemyPortrait);
    if (!def || !portrait) return;
    // "f2_eyes_1_m_r" becomes "portrait_f2_eyes_1_m_r". The check keeps an absent key from being
    // dereferenced and an empty one from turning into a bare "portrait_".
    if (!Empty(def->Eyes)) portrait->Eyes = "portrait_" + *def->Eyes;
    if (!Empty(def->EyeBrows)) portrait->EyeBrows = "portrait_" + *def->EyeBrows;
    if (!Empty(def->Mouth)) portrait->Mouth = "portrait_" + *def->Mouth;
}

std::string ExpressionConfig::TransformToLeftLookingEyes(const std::string& rightLookingEyes) {
    // An empty key has no last character to turn; it stays empty.
    if (rightLookingEyes.empty()) return rightLookingEyes;
    // The last character is replaced whatever it is, so a key that already ends in "l" comes out
    // the same.
    return rightLookingEyes.substr(0, rightLookingEyes.size() - 1) + "l";
}

} // namespace vellora
