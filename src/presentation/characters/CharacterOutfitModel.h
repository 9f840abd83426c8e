#pragma once
#include <optional>
#include <string>
#include <vector>

#include "presentation/characters/ExpressionConfig.h"
#include "presentation/characters/ExpressionModel.h"

namespace vellora {

// How one kind of person looks: the clothes sheet, hair, mask and glasses
// with their sprite keys in the character atlas, the hair and skin tints
// ("#RRGGBB"), a backpack and the face table. Only the outfit tables build
// them, one per row, handed out by reference and never changed or copied.
class CharacterOutfitModel {
public:
    enum class EyesColor { blue = 0, green = 1, brown = 2, purple = 3 };
    enum class EyesType { basic = 0 };

    using Key = std::optional<std::string>;

    CharacterOutfitModel(std::optional<vellora::ExpressionConfig> expressionConfig, Key hair, Key hairColor,
                         Key clothes, Key skinColor, Key backpack, Key wheelbarrow, Key mask, Key glasses);
    CharacterOutfitModel(const CharacterOutfitModel&) = delete;
    CharacterOutfitModel& operator=(const CharacterOutfitModel&) = delete;

    Key Hair;
    // Beards, moustaches and face masks.
    Key Mask;
    // Glasses, scars and masks worn over the eyes.
    Key Glasses;
    Key HairColor;
    // The sheet: twelve parts named sheet + "_" + part.
    Key Clothes;
    Key SkinColor;
    // A single face; no table sets it and nothing reads it.
    std::optional<ExpressionModel> Expression;
    std::optional<vellora::ExpressionConfig> ExpressionConfig;
    Key Backpack;
    // Never set, never read.
    Key Wheelbarrow;
    std::optional<std::vector<vellora::ExpressionConfig>> Expressions;

    // The clothes sheet's name.
    const Key& Name() const { return Clothes; }
};

} // namespace vellora
