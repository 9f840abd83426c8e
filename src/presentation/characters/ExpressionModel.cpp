/*
 * Converts face types to their names and back through one name table indexed by the enum's value.
 */
#include "presentation/characters/ExpressionModel.h"

namespace vellora {
namespace {

// The order must match the enum's values, since both conversions use the position as the type. A
// new type needs its enum value, TypeCount and a name here together; a missing name would leave an
// empty entry that ParseType matches for an empty text.
constexpr std::array<std::string_view, ExpressionModel::TypeCount> kNames = {"Default", "Default_2",    "Angry",
                                                                             "Dead",    "Sleepy",       "Whistle",
                                                                             "Excited", "Excited_2",    "Sad",
                                                                             "Annoyed", "Hearts",       "Sigh",
                                                                             "InLove",  "EnemyPortrait"};

} // namespace

const std::array<ExpressionModel::ExpressionType, ExpressionModel::TypeCount>& ExpressionModel::Types() {
    static const std::array<ExpressionType, TypeCount> types = [] {
        std::array<ExpressionType, TypeCount> t{};
        for (int i = 0; i < TypeCount; ++i) t[static_cast<size_t>(i)] = static_cast<ExpressionType>(i);
        return t;
    }();
    return types;
}

std::string_view ExpressionModel::TypeName(ExpressionType type) {
    const int i = static_cast<int>(type);
    // A value cast from outside the enum's range gives an empty name instead of reading past the
    // table.
    return i >= 0 && i < TypeCount ? kNames[static_cast<size_t>(i)] : std::string_view{};
}

std::optional<ExpressionModel::ExpressionType> ExpressionModel::ParseType(std::string_view name) {
    for (int i = 0; i < TypeCount; ++i)
        if (kNames[static_cast<size_t>(i)] == name) return static_cast<ExpressionType>(i);
    return std::nullopt;
}

} // namespace vellora
