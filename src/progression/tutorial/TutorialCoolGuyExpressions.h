#pragma once

namespace vellora {

// The guide's faces.
enum class TutorialCoolGuyExpressions { none = 0, happy = 1, veryHappy = 2, unhappy = 3, smirk = 4, blink = 5 };

} // namespace vellora
