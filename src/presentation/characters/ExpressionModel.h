#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace vellora {

// One face: the sprite keys of its eyes, eyebrows, mouth and nose in the
// character atlas. A key may be absent (an override leaves that part alone)
// or the empty text (the face has no sprite of its own for that part, and
// dressing keeps the rig's).
class ExpressionModel {
public:
    // The face types; their names are also the names of the rig's
    // expressions. Default_2 and Excited_2 look at the player.
    enum class ExpressionType {
        Default = 0,
        Default_2 = 1,
        Angry = 2,
        Dead = 3,
        Sleepy = 4,
        Whistle = 5,
        Excited = 6,
        Excited_2 = 7,
        Sad = 8,
        Annoyed = 9,
        Hearts = 10,
        Sigh = 11,
        InLove = 12,
        EnemyPortrait = 13,
    };
    static constexpr int TypeCount = 14;
    // Every type in value order.
    static const std::array<ExpressionType, TypeCount>& Types();
    static std::string_view TypeName(ExpressionType type);
    // The type of exactly that name (case counts); nothing for any other text.
    static std::optional<ExpressionType> ParseType(std::string_view name);

    using Key = std::optional<std::string>;

    ExpressionModel(ExpressionType expressionType, Key eyes, Key eyeBrows, Key mouth, Key nose)
        : expressionType(expressionType), Eyes(std::move(eyes)), EyeBrows(std::move(eyeBrows)), Mouth(std::move(mouth)),
          Nose(std::move(nose)) {}

    ExpressionType expressionType;
    Key Eyes;
    Key EyeBrows;
    Key Mouth;
    Key Nose;
};

} // namespace vellora
