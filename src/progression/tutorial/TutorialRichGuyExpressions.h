#pragma once

namespace vellora {

// The boss's faces.
enum class TutorialRichGuyExpressions {
    none = 0,
    complain = 1,
    happy = 2,
    unhappy = 3,
    serious = 4,
    angry = 5,
    unsure = 6,
    talking = 7,
};

} // namespace vellora
