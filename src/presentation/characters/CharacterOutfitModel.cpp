/*
 * Builds an outfit by moving the passed keys and face table into its fields.
 */
#include "presentation/characters/CharacterOutfitModel.h"

#include <utility>

namespace vellora {

// Eight parameters in a row share the type Key, so swapped arguments still compile. Expression and
// Expressions are not passed and start empty.
CharacterOutfitModel::CharacterOutfitModel(std::optional<vellora::ExpressionConfig> expressionConfig, Key hair,
                                           Key hairColor, Key clothes, Key skinColor, Key backpack, Key wheelbarrow,
                                           Key mask, Key glasses)
    : Hair(std::move(hair)), Mask(std::move(mask)), Glasses(std::move(glasses)), HairColor(std::move(hairColor)),
      Clothes(std::move(clothes)), SkinColor(std::move(skinColor)), ExpressionConfig(std::move(expressionConfig)),
      Backpack(std::move(backpack)), Wheelbarrow(std::move(wheelbarrow)) {}

} // namespace vellora
